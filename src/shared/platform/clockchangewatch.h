#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the wall clock has been set (by hand, by time synchronisation that steps it, a
// change of time zone where the system reports one) or the computer woke from sleep: moments at
// which what the face shows can change without any timer falling due.
class ClockChangeWatch : public QObject {
    Q_OBJECT

public:
    explicit ClockChangeWatch(QObject* parent = nullptr);
    ~ClockChangeWatch() override;

Q_SIGNALS:
    void changed();

private:
#if defined(Q_OS_LINUX)
    bool arm();
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
#elif defined(Q_OS_WIN)
    class MessageFilter;
    MessageFilter* m_filter = nullptr;
#endif
};
