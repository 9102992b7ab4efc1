#include "shared/reminder/quickreminder.h"

#include "shared/platform/clocks.h"
#include "shared/reminder/suspendawaretimer.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcReminder, "vantor.reminder")

QuickReminder& QuickReminder::instance()
{
    // Owned by the application, so that its timer goes while the event loop's thread still has
    // an event dispatcher; a later application (tests make one per process) gets a fresh one.
    static QPointer<QuickReminder> reminder;
    if (!reminder)
        reminder = new QuickReminder(QCoreApplication::instance());
    return *reminder;
}

QuickReminder::QuickReminder(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("QuickReminder"));
    m_timer = new SuspendAwareTimer(this);
    m_timer->setObjectName(QStringLiteral("timerAlarm"));
    connect(m_timer, &SuspendAwareTimer::timeout, this, &QuickReminder::deliverDueTicks);
}

bool QuickReminder::SetAlarm(qint32 minutes, const QString& message)
{
    if (minutes < 1 || minutes > longestInterval) {
        qCWarning(lcReminder) << "refused a reminder of" << minutes << "minutes";
        return false;
    }
    const bool wasArmed = isArmed();
    m_elapsed = 0;
    m_interval = minutes;
    m_message = message;
    m_schedule.enable(globals::SuspendAwareMsecs());
    scheduleMinuteTimer();
    if (!wasArmed)
        Q_EMIT armedChanged(true);
    Q_EMIT rescheduled();
    return true;
}

bool QuickReminder::resume(qint64 msLeft, const QString& message)
{
    constexpr qint64 minuteMs = ReminderSchedule::minuteMs;
    if (msLeft > longestInterval * minuteMs) {
        qCWarning(lcReminder) << "refused a reminder due in" << msLeft << "ms";
        return false;
    }
    msLeft = std::max<qint64>(msLeft, 0);
    // The last of `minutes` ticks falls msLeft from now.
    const qint64 minutes = std::max<qint64>(1, (msLeft + minuteMs - 1) / minuteMs);
    const bool wasArmed = isArmed();
    m_elapsed = 0;
    m_interval = qint32(minutes);
    m_message = message;
    m_schedule.enableFrom(globals::SuspendAwareMsecs() + msLeft - minutes * minuteMs);
    scheduleMinuteTimer();
    if (!wasArmed)
        Q_EMIT armedChanged(true);
    Q_EMIT rescheduled();
    return true;
}

qint64 QuickReminder::msUntilDue() const
{
    if (!isArmed())
        return 0;
    const qint64 ticksLeft = qint64(m_interval) - m_elapsed;
    return m_schedule.nextDueMs() + (ticksLeft - 1) * ReminderSchedule::minuteMs
        - globals::SuspendAwareMsecs();
}

void QuickReminder::CancelReminder()
{
    const bool wasArmed = isArmed();
    m_schedule.disable();
    m_timer->stop();
    if (wasArmed)
        Q_EMIT armedChanged(false);
}

void QuickReminder::timerAlarm_Timer()
{
    ++m_elapsed;
    if (qint32(m_elapsed) == m_interval) {
        CancelReminder();
        Q_EMIT due();
    } else {
        Q_EMIT rescheduled();
    }
}

void QuickReminder::deliverDueTicks()
{
    // After a sleep several ticks may be due at once; each gets its own handler run, and a
    // reminder that fell due during the sleep comes due once, now.
    while (m_schedule.takeDueTick(globals::SuspendAwareMsecs()))
        timerAlarm_Timer();
    scheduleMinuteTimer();
}

void QuickReminder::scheduleMinuteTimer()
{
    if (!isArmed()) {
        m_timer->stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, m_schedule.nextDueMs() - globals::SuspendAwareMsecs());
    m_timer->start(std::min<qint64>(wait, ReminderSchedule::minuteMs));
}

void QuickReminder::resetForTest()
{
    CancelReminder();
    m_interval = 0;
    m_elapsed = 0;
    m_message.clear();
}
