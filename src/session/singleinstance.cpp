#include "session/singleinstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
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
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcSession, "vantor.session")

namespace {

const QByteArray activateRequest = "activate\n";
const QByteArray quitRequest = "quit\n";
// The clock's answer to a quit request; it then ends, and its end closes the connection.
const QByteArray quitAnswer = "ending\n";

// A start that finds the clock tells it at once; the wait only bounds a clock that hangs.
constexpr int talkTimeoutMs = 3000;

#ifdef Q_OS_WIN
bool tellRunningClock(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(talkTimeoutMs))
        return false;
    // Windows lets a program take the foreground only when the one in front allows it: this
    // start, which the user just made, hands that right to the running clock.
    ULONG clock = 0;
    if (GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socket.socketDescriptor()), &clock))
        AllowSetForegroundWindow(clock);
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

// A connection to the clock at path, or -1 with errno telling why: ENOENT and ECONNREFUSED mean
// that no clock listens there; anything else (a full queue, a timeout) that one may.
int connectToClock(const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A clock that hangs must not hang the start that asks it.
    const timeval timeout { timeoutMs / 1000, (timeoutMs % 1000) * 1000 };
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n
            = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EINTR)
            return false;
    }
    return true;
}

bool noClockListens(int error)
{
    return error == ENOENT || error == ECONNREFUSED;
}

enum class Told { Yes, NoClock, Unanswered };

Told tellRunningClock(const QString& path)
{
    const int fd = connectToClock(path, talkTimeoutMs);
    if (fd < 0)
        return noClockListens(errno) ? Told::NoClock : Told::Unanswered;
    if (!sendAll(fd, activateRequest)) {
        ::close(fd);
        return Told::Unanswered;
    }
    // Wait for the clock to close the connection: then it has read the request. One that
    // takes longer has the request waiting for it. A connection reset was never taken in: that
    // clock stopped listening as it ends.
    char byte;
    Told told = Told::Yes;
    for (ssize_t n = 1; n != 0;) {
        n = ::recv(fd, &byte, 1, 0);
        if (n < 0 && errno == ECONNRESET)
            told = Told::NoClock;
        if (n < 0 && errno != EINTR)
            break;
    }
    ::close(fd);
    return told;
}

// Whether the process has ended: gone, or a zombie its parent has not collected yet.
bool processEnded(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype paren = line.lastIndexOf(')');
    return paren < 0 || line.mid(paren + 2, 1) == "Z";
}

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

#endif

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
{
#ifndef Q_OS_WIN
    if (!m_name.isEmpty())
        m_path = socketPath(m_name);
#endif
}

SingleInstance::~SingleInstance()
{
    stopListening();
}

void SingleInstance::stopListening()
{
#ifdef Q_OS_WIN
    if (m_server)
        m_server->close();
#else
    // The name goes first, so that the socket taken over by a start that comes now is not the
    // one removed here. The connections of quit requests stay open: the kernel closes them as
    // this process ends, which is what the asking side waits for.
    if (m_listener < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
    while (dropOldest()) { }
#endif
}

#ifndef Q_OS_WIN
// Another user who can write to the folder could put a socket of their own there and receive
// this user's requests (or plant one that swallows them), so the folder must be the user's alone,
// as Qt itself demands of the runtime folder.
QString SingleInstance::socketFolder(const QString& runtime, const QString& temporary)
{
    const uid_t me = ::geteuid();
    struct stat info;
    if (!runtime.isEmpty() && ::stat(QFile::encodeName(runtime).constData(), &info) == 0
        && S_ISDIR(info.st_mode) && info.st_uid == me && (info.st_mode & 022) == 0)
        return runtime;

    const QString folder = QDir(temporary).filePath(QStringLiteral("vantor-%1").arg(me));
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcSession) << "cannot make" << folder << ":" << std::strerror(errno);
        return {};
    }
    // Not followed if it is a link: a folder someone else made in its place is not used.
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != me) {
        qCWarning(lcSession) << folder << "is not a folder of this user's; not using it";
        return {};
    }
    if ((info.st_mode & 077) != 0 && ::chmod(encoded.constData(), 0700) != 0) {
        qCWarning(lcSession) << "cannot make" << folder << "private:" << std::strerror(errno);
        return {};
    }
    return folder;
}
#endif

QString SingleInstance::defaultName()
{
#ifdef Q_OS_WIN
    // A named pipe: one name space for the machine, so the user's name makes it theirs.
    QString user = qEnvironmentVariable("USERNAME");
    user.remove(u'\\');
    return QStringLiteral("Vantor-clock-") + user;
#else
    const QString folder = socketFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("vantor-clock"));
#endif
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_name.isEmpty()) {
        qCWarning(lcSession) << "no private folder for the socket - a second start will not find "
                                "this clock";
        return Claim::Failed;
    }
#ifdef Q_OS_WIN
    if (tellRunningClock(m_name))
        return Claim::AlreadyRunning;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!m_server->listen(m_name)) {
        // Nobody answered, so a pipe left there belongs to a clock that was killed.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            qCWarning(lcSession) << "cannot listen on" << m_name << ":" << m_server->errorString()
                                 << "- a second start will not find this clock";
            return Claim::Failed;
        }
    }
    return Claim::First;
#else
    // Two starts at the same moment must not both decide they are first: the lock makes the look
    // and the listen one step. The kernel lets go of it when its holder ends, however it ends;
    // nothing is written to the disk for it.
    const QByteArray lockName = QFile::encodeName(m_path + QStringLiteral(".lock"));
    const int lock = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool locked = false;
    if (lock >= 0) {
        const QDeadlineTimer deadline(talkTimeoutMs * 3);
        while (!(locked = ::flock(lock, LOCK_EX | LOCK_NB) == 0) && errno != EBADF
            && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!locked)
        qCWarning(lcSession) << "could not lock" << lockName << "- going on without it";

    Claim result = Claim::First;
    switch (tellRunningClock(m_path)) {
    case Told::Yes:
        result = Claim::AlreadyRunning;
        break;
    case Told::Unanswered:
        // A clock that is stopped, or whose queue is full, still owns its socket: taken over,
        // it would be unreachable for good once it runs again, and two clocks would show.
        qCWarning(lcSession) << "a clock listens on" << m_path << "but does not answer";
        result = Claim::Unanswered;
        break;
    case Told::NoClock:
        if (!listenOnSocket())
            result = Claim::Failed;
        break;
    }
    if (lock >= 0)
        ::close(lock);
    return result;
#endif
}

#ifdef Q_OS_WIN

SingleInstance::Quit SingleInstance::askToQuit(const QString& name, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const std::wstring pipeName = (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (;;) {
        pipe = CreateFileW(
            pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return Quit::NotRunning;
        if (error != ERROR_PIPE_BUSY || deadline.hasExpired()
            || !WaitNamedPipeW(pipeName.c_str(), DWORD(qMax<qint64>(1, deadline.remainingTime()))))
            return Quit::Failed;
    }
    ULONG clockId = 0;
    HANDLE clock = nullptr;
    if (GetNamedPipeServerProcessId(pipe, &clockId))
        clock = OpenProcess(SYNCHRONIZE, FALSE, clockId);
    DWORD written = 0;
    const bool sent
        = WriteFile(pipe, quitRequest.constData(), DWORD(quitRequest.size()), &written, nullptr)
        && written == DWORD(quitRequest.size());
    CloseHandle(pipe);
    Quit result = Quit::Failed;
    if (sent && clock
        && WaitForSingleObject(clock, DWORD(qMax<qint64>(0, deadline.remainingTime())))
            == WAIT_OBJECT_0)
        result = Quit::Ended;
    if (clock)
        CloseHandle(clock);
    return result;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // A connection that sends nothing is not kept.
        QTimer::singleShot(idleTimeoutMs, socket, [socket] { socket->abort(); });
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
    else if (line == quitRequest)
        Q_EMIT quitRequested();
}

#else

SingleInstance::Quit SingleInstance::askToQuit(const QString& name, int timeoutMs)
{
    if (name.isEmpty())
        return Quit::Failed;
    const QDeadlineTimer deadline(timeoutMs);
    const int fd = connectToClock(socketPath(name), qBound(1, timeoutMs, talkTimeoutMs));
    if (fd < 0)
        return noClockListens(errno) ? Quit::NotRunning : Quit::Failed;
    // The clock's process, named by the kernel: the one that listens on the socket.
    ucred peer {};
    socklen_t size = sizeof peer;
    const bool known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0;
    // Opened before the request, while the clock surely runs: its number cannot yet belong to
    // another process.
    const int process = known ? int(::syscall(SYS_pidfd_open, peer.pid, 0)) : -1;

    Quit result = Quit::Failed;
    QByteArray answer;
    if (known && sendAll(fd, quitRequest)) {
        char buffer[16];
        while (!answer.contains('\n') && answer.size() < 64) {
            pollfd wait { fd, POLLIN, 0 };
            if (::poll(&wait, 1, remainingMs(deadline)) <= 0)
                break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n > 0)
                answer.append(buffer, n);
            else if (n == 0 || errno != EINTR)
                break;
        }
    }
    if (answer == quitAnswer) {
        if (process >= 0) {
            // Readable once the process has ended.
            pollfd wait { process, POLLIN, 0 };
            while (::poll(&wait, 1, remainingMs(deadline)) < 0 && errno == EINTR) { }
            if (wait.revents & POLLIN)
                result = Quit::Ended;
        } else {
            // Without process descriptors (kernels before 5.3): the connection closes as the
            // clock ends, and its process is looked at until it is gone.
            pollfd wait { fd, POLLIN, 0 };
            while (::poll(&wait, 1, remainingMs(deadline)) < 0 && errno == EINTR) { }
            while (!processEnded(peer.pid) && !deadline.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (processEnded(peer.pid))
                result = Quit::Ended;
        }
    }
    if (process >= 0)
        ::close(process);
    ::close(fd);
    return result;
}

bool SingleInstance::listenOnSocket()
{
    sockaddr_un address;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (!socketAddress(m_path, address) || fd < 0) {
        if (fd >= 0)
            ::close(fd);
        qCWarning(lcSession) << "cannot listen on" << m_path
                             << "- a second start will not find this clock";
        return false;
    }
    // Only this user may ask the clock anything.
    const mode_t mask = ::umask(0077);
    // The connection was refused, so a socket file left there belongs to a clock that was killed.
    ::unlink(QFile::encodeName(m_path).constData());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        qCWarning(lcSession) << "cannot listen on" << m_path << ":" << std::strerror(errno)
                             << "- a second start will not find this clock";
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::onNewConnection);
    m_resumeAccepting = new QTimer(this);
    m_resumeAccepting->setSingleShot(true);
    connect(
        m_resumeAccepting, &QTimer::timeout, m_notifier, [this] { m_notifier->setEnabled(true); });
    return true;
}

void SingleInstance::onNewConnection()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the connection waiting longest makes room. With none of
                // ours to give up, the listener rests a moment: it stays readable while the
                // queue holds anything, and would otherwise be called again at once, forever.
                if (dropOldest())
                    continue;
                m_notifier->setEnabled(false);
                m_resumeAccepting->start(idleTimeoutMs / 4);
            }
            return;
        }
        if (m_connections.size() >= size_t(maxConnections))
            dropOldest();
        Connection& connection = m_connections.emplace_back();
        connection.fd = fd;
        connection.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connection.deadline = new QTimer(connection.notifier);
        connection.deadline->setSingleShot(true);
        Connection* c = &connection;
        connect(
            connection.notifier, &QSocketNotifier::activated, this, [this, c] { readRequest(c); });
        connect(connection.deadline, &QTimer::timeout, this, [this, c] { drop(c); });
        connection.deadline->start(idleTimeoutMs);
        // A start sends its request with the connection: often it is there already.
        readRequest(c);
    }
}

bool SingleInstance::dropOldest()
{
    if (m_connections.empty())
        return false;
    drop(&m_connections.front());
    return true;
}

void SingleInstance::drop(Connection* connection)
{
    connection->notifier->setEnabled(false);
    connection->notifier->deleteLater();
    connection->deadline->stop();
    if (connection->fd >= 0)
        ::close(connection->fd);
    m_connections.remove_if([connection](const Connection& c) { return &c == connection; });
}

void SingleInstance::readRequest(Connection* connection)
{
    char buffer[64];
    ssize_t n;
    while ((n = ::recv(connection->fd, buffer, sizeof buffer, 0)) > 0)
        connection->received.append(buffer, n);
    const bool ended
        = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    // Only a whole request counts; anything else on the socket is dropped.
    const QByteArray& received = connection->received;
    const qsizetype newline = received.indexOf('\n');
    if (newline < 0 && received.size() <= 64 && !ended)
        return;
    const QByteArray request = received.left(newline + 1);
    // A quit request whose asker has given up waiting (and was told that the clock did not end)
    // is not carried out later, when a clock that was stopped reads it. Answered, the connection
    // is kept open to the end of the process, so that the asker sees it end.
    const bool quit = request == quitRequest && !ended && sendAll(connection->fd, quitAnswer);
    if (quit)
        connection->fd = -1;
    drop(connection);
    if (request == activateRequest)
        Q_EMIT activationRequested();
    else if (quit)
        Q_EMIT quitRequested();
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
