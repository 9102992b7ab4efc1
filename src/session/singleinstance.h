#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QSocketNotifier;

// One clock per user session: two clocks would overwrite each other's position and options in
// the one settings store. The first start listens on a local socket named for the user; a later
// start finds it, asks the running clock to come to the front, and ends. On Windows that is a
// named pipe through Qt Network; elsewhere a plain Unix socket, since Qt Network would bring nine
// libraries (Kerberos and a proxy resolver among them) and 4 MB into every clock for one socket.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim { First, AlreadyRunning, Failed };
    // First: this process is the clock of the session. AlreadyRunning: another is, and has been
    // asked to come to the front. Failed: neither could be told (the clock then runs alone
    // rather than not at all).
    Claim claim();

    // The user's runtime folder where there is one (the socket then dies with the session),
    // otherwise a name with the user's name in it.
    static QString defaultName();

    // Raises the program's visible windows, an open modal window last, so that the user sees the
    // clock where a second start asked for it.
    static void bringWindowsToFront();

Q_SIGNALS:
    // Another start of the program asked this one to show itself.
    void activationRequested();

private:
    void onNewConnection();

    QString m_name;
#ifdef Q_OS_WIN
    void readRequest(QLocalSocket* socket);
    QLocalServer* m_server = nullptr;
#else
    bool listenOnSocket();
    void readRequest(int fd, QSocketNotifier* notifier, QByteArray* received);
    QString m_path;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
#endif
};
