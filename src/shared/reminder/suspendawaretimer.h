#pragma once

#include <QObject>

class QSocketNotifier;
class QWinEventNotifier;

// A single-shot timer whose interval goes on counting while the computer sleeps, so that what
// fell due during a sleep comes the moment the computer wakes. Qt's timers count only waking
// time.
class SuspendAwareTimer : public QObject {
    Q_OBJECT

public:
    explicit SuspendAwareTimer(QObject* parent = nullptr);
    ~SuspendAwareTimer() override;

    // Replaces any running interval.
    void start(qint64 ms);
    void stop();
    bool isActive() const { return m_active; }
    // The interval last started, for tests.
    qint64 interval() const { return m_interval; }

Q_SIGNALS:
    void timeout();

private:
    void fired();

    bool m_active = false;
    qint64 m_interval = 0;
#if defined(Q_OS_LINUX)
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
#elif defined(Q_OS_WIN)
    void* m_handle = nullptr;
    QWinEventNotifier* m_notifier = nullptr;
#else
    class QTimer* m_timer = nullptr;
#endif
};
