#include "shared/platform/clockchangewatch.h"

#include <QLoggingCategory>

#if defined(Q_OS_LINUX)
#include <QSocketNotifier>
#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>
#endif

Q_LOGGING_CATEGORY(lcClockWatch, "vantor.clockwatch")

#if defined(Q_OS_LINUX)

// The kernel cancels a wall-clock timer armed with TFD_TIMER_CANCEL_ON_SET whenever the clock is
// set, and on resume from a suspend; the timer itself is due a year ahead and never meant to fire.
ClockChangeWatch::ClockChangeWatch(QObject* parent)
    : QObject(parent)
    , m_fd(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0 || !arm()) {
        qCWarning(lcClockWatch) << "clock changes will show at the next change of the face:"
                                << strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        quint64 expirations = 0;
        const ssize_t n = read(m_fd, &expirations, sizeof expirations);
        if (n < 0 && errno == EAGAIN)
            return;
        // Cancelled (ECANCELED) or, a year on, due: either way the watch goes on.
        arm();
        Q_EMIT changed();
    });
}

ClockChangeWatch::~ClockChangeWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool ClockChangeWatch::arm()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec due {};
    due.it_value.tv_sec = now.tv_sec + 365 * 86400;
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr) == 0;
}

#elif defined(Q_OS_WIN)

// Windows tells every top-level window of a change of the clock or the time zone, and of waking.
class ClockChangeWatch::MessageFilter : public QAbstractNativeEventFilter {
public:
    explicit MessageFilter(ClockChangeWatch* watch)
        : m_watch(watch)
    {
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const MSG* msg = static_cast<const MSG*>(message);
        const bool woke = msg->message == WM_POWERBROADCAST
            && (msg->wParam == PBT_APMRESUMEAUTOMATIC || msg->wParam == PBT_APMRESUMESUSPEND);
        if (msg->message == WM_TIMECHANGE || woke)
            Q_EMIT m_watch->changed();
        return false;
    }

private:
    ClockChangeWatch* m_watch;
};

ClockChangeWatch::ClockChangeWatch(QObject* parent)
    : QObject(parent)
    , m_filter(new MessageFilter(this))
{
    QCoreApplication::instance()->installNativeEventFilter(m_filter);
}

ClockChangeWatch::~ClockChangeWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter);
    delete m_filter;
}

#else

ClockChangeWatch::ClockChangeWatch(QObject* parent)
    : QObject(parent)
{
}

ClockChangeWatch::~ClockChangeWatch() = default;

#endif
