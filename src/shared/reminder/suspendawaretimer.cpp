#include "shared/reminder/suspendawaretimer.h"

#include <QLoggingCategory>

#include <algorithm>
#include <climits>

#if defined(Q_OS_LINUX)
#include <QSocketNotifier>
#include <cerrno>
#include <sys/timerfd.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <QWinEventNotifier>
#include <windows.h>
#else
#include <QTimer>
#endif

Q_LOGGING_CATEGORY(lcTimer, "vantor.timer")

#if defined(Q_OS_LINUX)

// CLOCK_BOOTTIME runs on through a suspend; a relative timer on it that fell due while the
// computer slept fires as soon as it wakes.
SuspendAwareTimer::SuspendAwareTimer(QObject* parent)
    : QObject(parent)
    , m_fd(timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0) {
        qCCritical(lcTimer) << "no CLOCK_BOOTTIME timer:" << strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        quint64 expirations = 0;
        if (read(m_fd, &expirations, sizeof expirations) == sizeof expirations)
            fired();
    });
}

SuspendAwareTimer::~SuspendAwareTimer()
{
    if (m_fd >= 0)
        close(m_fd);
}

void SuspendAwareTimer::start(qint64 ms)
{
    m_interval = ms;
    m_active = true;
    if (m_fd < 0)
        return;
    // A zero value would disarm the timer instead of firing it at once.
    const qint64 ns = std::max<qint64>(ms, 0) * 1'000'000 + 1;
    itimerspec due {};
    due.it_value.tv_sec = time_t(ns / 1'000'000'000);
    due.it_value.tv_nsec = long(ns % 1'000'000'000);
    if (timerfd_settime(m_fd, 0, &due, nullptr) != 0)
        qCCritical(lcTimer) << "could not start a timer:" << strerror(errno);
}

// Stopping a timer that is not running is asked for on every tick of the face (by the reminder,
// mostly unarmed): it costs nothing, as no expiry can be pending then.
void SuspendAwareTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_fd < 0)
        return;
    const itimerspec off {};
    timerfd_settime(m_fd, 0, &off, nullptr);
    // An expiry that was already counted but not yet read must not fire after the stop.
    quint64 expirations = 0;
    [[maybe_unused]] const ssize_t ignored = read(m_fd, &expirations, sizeof expirations);
}

#elif defined(Q_OS_WIN)

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// A relative waitable timer counts the interrupt time, which goes on while the computer sleeps.
// The high-resolution kind fires within a millisecond instead of the next 15.6 ms tick of the
// system clock; where the system has none, the plain kind serves.
SuspendAwareTimer::SuspendAwareTimer(QObject* parent)
    : QObject(parent)
{
    const DWORD access = TIMER_MODIFY_STATE | SYNCHRONIZE;
    m_handle
        = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, access);
    if (!m_handle)
        m_handle = CreateWaitableTimerExW(nullptr, nullptr, 0, access);
    if (!m_handle) {
        qCCritical(lcTimer) << "no waitable timer:" << GetLastError();
        return;
    }
    // A synchronization timer: the notifier's wait resets it.
    m_notifier = new QWinEventNotifier(m_handle, this);
    connect(m_notifier, &QWinEventNotifier::activated, this, &SuspendAwareTimer::fired);
}

SuspendAwareTimer::~SuspendAwareTimer()
{
    delete m_notifier;
    if (m_handle)
        CloseHandle(m_handle);
}

void SuspendAwareTimer::start(qint64 ms)
{
    m_interval = ms;
    m_active = true;
    if (!m_handle)
        return;
    LARGE_INTEGER due;
    due.QuadPart = -std::max<qint64>(ms * 10'000, 1); // negative: relative, in 100 ns
    if (!SetWaitableTimer(m_handle, &due, 0, nullptr, nullptr, FALSE))
        qCCritical(lcTimer) << "could not start a timer:" << GetLastError();
}

void SuspendAwareTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_handle)
        CancelWaitableTimer(m_handle);
}

#else

SuspendAwareTimer::SuspendAwareTimer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SuspendAwareTimer::fired);
}

SuspendAwareTimer::~SuspendAwareTimer() = default;

void SuspendAwareTimer::start(qint64 ms)
{
    m_interval = ms;
    m_active = true;
    m_timer->start(int(std::clamp<qint64>(ms, 0, INT_MAX)));
}

void SuspendAwareTimer::stop()
{
    m_active = false;
    m_timer->stop();
}

#endif

void SuspendAwareTimer::fired()
{
    if (!m_active)
        return;
    m_active = false;
    Q_EMIT timeout();
}
