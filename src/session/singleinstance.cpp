#include "session/singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

Q_LOGGING_CATEGORY(lcSession, "vantor.session")

namespace {

const QByteArray activateRequest = "activate\n";

// A start that finds the clock tells it at once; the wait only bounds a clock that hangs.
constexpr int talkTimeoutMs = 3000;

bool tellRunningClock(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(talkTimeoutMs))
        return false;
#ifdef Q_OS_WIN
    // Windows lets a program take the foreground only when the one in front allows it: this
    // start, which the user just made, hands that right to the running clock.
    ULONG clock = 0;
    if (GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socket.socketDescriptor()), &clock))
        AllowSetForegroundWindow(clock);
#endif
    socket.write(activateRequest);
    if (!socket.waitForBytesWritten(talkTimeoutMs))
        return false;
    // Wait for the clock to close the connection: then it has read the request.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(talkTimeoutMs);
    return true;
}

} // namespace

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent), m_name(std::move(name))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName()
{
#ifdef Q_OS_WIN
    // A named pipe: one name space for the machine, so the user's name makes it theirs.
    QString user = qEnvironmentVariable("USERNAME");
    user.remove(u'\\');
    return QStringLiteral("Vantor-clock-") + user;
#else
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("vantor-clock"));
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QDir::home().dirName();
    return QStringLiteral("vantor-clock-") + user;
#endif
}

SingleInstance::Claim SingleInstance::claim()
{
    // Two starts at the same moment must not both decide they are first: the lock makes the
    // look and the listen one step. Its owner is checked by process id, so a start killed here
    // does not keep the next one waiting.
    const QString lockName = m_name + QStringLiteral(".lock");
    QLockFile guard(QFileInfo(m_name).isAbsolute()
                        ? lockName
                        : QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                              .filePath(lockName));
    guard.setStaleLockTime(talkTimeoutMs * 3);
    const bool guarded = guard.tryLock(talkTimeoutMs * 3);
    if (!guarded)
        qCWarning(lcSession) << "could not lock" << guard.fileName() << "- going on without it";

    if (tellRunningClock(m_name))
        return Claim::AlreadyRunning;

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!m_server->listen(m_name)) {
        // Nobody answered, so a socket file left there belongs to a clock that was killed.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            qCWarning(lcSession) << "cannot listen on" << m_name << ":" << m_server->errorString()
                                 << "- a second start will not find this clock";
            return Claim::Failed;
        }
    }
    return Claim::First;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    // Only a whole request counts; anything else on the socket is dropped.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > 64)
            socket->disconnectFromServer();
        return;
    }
    const QByteArray line = socket->readLine(64);
    socket->disconnectFromServer();
    if (line == activateRequest)
        Q_EMIT activationRequested();
}

void SingleInstance::bringWindowsToFront()
{
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *last = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window == modal || window->windowType() == Qt::Popup)
            continue;
        window->raise();
        last = window;
    }
    if (modal) {
        modal->raise();
        last = modal;
    }
    if (last)
        last->activateWindow();
}
