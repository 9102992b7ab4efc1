#include "session/singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QLocalServer>
#include <QLocalSocket>
#include <windows.h>
#else
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcSession, "vantor.session")

namespace {

const QByteArray activateRequest = "activate\n";

// A start that finds the clock tells it at once; the wait only bounds a clock that hangs.
constexpr int talkTimeoutMs = 3000;

#ifdef Q_OS_WIN
bool tellRunningClock(const QString& name)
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

#else

// A relative name is a socket in the temporary folder, as a local server would place it.
QString socketPath(const QString& name)
{
    return QFileInfo(name).isAbsolute()
        ? name
        : QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(name);
}

bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

bool tellRunningClock(const QString& path)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A clock that hangs must not hang the start that asks it.
    const timeval timeout { talkTimeoutMs / 1000, (talkTimeoutMs % 1000) * 1000 };
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    bool told = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (told) {
        qsizetype sent = 0;
        while (told && sent < activateRequest.size()) {
            const ssize_t n = ::send(fd, activateRequest.constData() + sent,
                size_t(activateRequest.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if (n < 0 && errno != EINTR)
                told = false;
        }
        // Wait for the clock to close the connection: then it has read the request.
        char byte;
        for (ssize_t n = 1; told && n != 0;) {
            n = ::recv(fd, &byte, 1, 0);
            if (n < 0 && errno != EINTR)
                break;
        }
    }
    ::close(fd);
    return told;
}

#endif

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
{
}

SingleInstance::~SingleInstance()
{
#ifndef Q_OS_WIN
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_path).constData());
    }
#endif
}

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

#ifdef Q_OS_WIN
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
#else
    if (!listenOnSocket())
        return Claim::Failed;
#endif
    return Claim::First;
}

#ifdef Q_OS_WIN

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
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

#else

bool SingleInstance::listenOnSocket()
{
    m_path = socketPath(m_name);
    sockaddr_un address;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (!socketAddress(m_path, address) || fd < 0) {
        if (fd >= 0)
            ::close(fd);
        qCWarning(lcSession) << "cannot listen on" << m_path
                             << "- a second start will not find this clock";
        return false;
    }
    const auto bindUserOnly = [&] {
        // Only this user may ask the clock anything.
        const mode_t mask = ::umask(0077);
        const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::umask(mask);
        return bound == 0;
    };
    bool bound = bindUserOnly();
    if (!bound && errno == EADDRINUSE) {
        // Nobody answered, so a socket file left there belongs to a clock that was killed.
        ::unlink(QFile::encodeName(m_path).constData());
        bound = bindUserOnly();
    }
    if (!bound || ::listen(fd, 8) != 0) {
        qCWarning(lcSession) << "cannot listen on" << m_path << ":" << std::strerror(errno)
                             << "- a second start will not find this clock";
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    int fd;
    while ((fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this,
            [this, fd, notifier, received] { readRequest(fd, notifier, received.get()); });
    }
}

void SingleInstance::readRequest(int fd, QSocketNotifier* notifier, QByteArray* received)
{
    char buffer[64];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        received->append(buffer, n);
    const bool ended
        = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    // Only a whole request counts; anything else on the socket is dropped.
    const qsizetype newline = received->indexOf('\n');
    if (newline < 0 && received->size() <= 64 && !ended)
        return;
    const bool activate = newline >= 0 && received->left(newline + 1) == activateRequest;
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(fd);
    if (activate)
        Q_EMIT activationRequested();
}

#endif

void SingleInstance::bringWindowsToFront()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* last = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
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
