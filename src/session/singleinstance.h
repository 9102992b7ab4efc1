#pragma once

#include <QObject>
#include <QString>
#include <list>

class QLocalServer;
class QLocalSocket;
class QSocketNotifier;
class QTimer;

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

    enum class Claim { First, AlreadyRunning, Unanswered, Failed };
    // First: this process is the clock of the session. AlreadyRunning: another is, and has been
    // asked to come to the front. Unanswered: another is listening but does not answer (stopped,
    // or too busy); its socket is left to it. Failed: neither could be told (the clock then runs
    // alone rather than not at all).
    Claim claim();

    enum class Quit { Ended, NotRunning, Failed };
    // Asks the clock listening on name to end as it does at the session's end, and waits up to
    // timeoutMs for its process to end.
    static Quit askToQuit(const QString& name = defaultName(), int timeoutMs = 10000);

    // The socket in the user's runtime folder where that folder is the user's own (the socket
    // then dies with the session), otherwise in a private folder of the program's; empty when
    // neither can be had.
    static QString defaultName();
#ifndef Q_OS_WIN
    // The folder for the socket: runtime when it is a folder of the user's that nobody else may
    // write to, otherwise vantor-UID in temporary, made and kept private (0700). Empty when that
    // cannot be had either (someone else owns it).
    static QString socketFolder(const QString& runtime, const QString& temporary);
#endif

    // A connection that has not sent its request by then is closed, and no more than this many
    // are kept waiting: a program that opens connections and sends nothing must not use up the
    // clock's descriptors.
    static constexpr int idleTimeoutMs = 2000;
    static constexpr int maxConnections = 16;

    // From now on this clock is on its way out: a start finds no clock here and becomes the
    // clock itself, instead of telling one that will never show.
    void stopListening();

    // Raises the program's visible windows, an open modal window last, so that the user sees the
    // clock where a second start asked for it.
    static void bringWindowsToFront();

Q_SIGNALS:
    // Another start of the program asked this one to show itself.
    void activationRequested();
    // "vantor --quit" asked this clock to end as it does at the session's end.
    void quitRequested();

private:
    void onNewConnection();

    QString m_name;
#ifdef Q_OS_WIN
    void readRequest(QLocalSocket* socket);
    QLocalServer* m_server = nullptr;
#else
    struct Connection {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        QTimer* deadline = nullptr;
        QByteArray received;
    };
    bool listenOnSocket();
    void readRequest(Connection* connection);
    void drop(Connection* connection);
    bool dropOldest();
    QString m_path;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_resumeAccepting = nullptr;
    std::list<Connection> m_connections; // in the order they came
#endif
};
