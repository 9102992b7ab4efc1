#pragma once

#include "shared/reminder/reminderschedule.h"

#include <QObject>
#include <QString>

class SuspendAwareTimer;

// The program's one Quick Reminder: how long it runs, how many minutes have gone, the message
// its alert shows, and when its minute ticks are due. The windows never change its state but
// through SetAlarm and CancelReminder, and learn of changes only through its signals.
class QuickReminder : public QObject {
    Q_OBJECT

public:
    // The count of minutes is a 16-bit number starting at 0: a longer interval is never reached.
    static constexpr qint32 longestInterval = 32767;

    static QuickReminder& instance();

    // Arms the reminder for `minutes` with `message`, replacing an armed one but keeping its
    // running minute. An interval outside 1..longestInterval is refused: false, and nothing
    // changes, not even the message.
    bool SetAlarm(qint32 minutes, const QString& message);
    // Arms the reminder to come due msLeft from now (at once for 0 or less), as a reminder of
    // the whole minutes that cover it whose first minute began earlier: a reminder that a
    // previous run of the program armed comes back for the time it had left. A time beyond
    // the longest interval is refused: false, and nothing changes.
    bool resume(qint64 msLeft, const QString& message);
    // Disarms; the interval, the count and the message keep their values.
    void CancelReminder();

    // Armed means exactly that the minute timer is on.
    bool isArmed() const { return m_schedule.enabled(); }
    qint32 ReminderInterval() const { return m_interval; }
    qint16 ReminderElapsed() const { return m_elapsed; }
    QString ReminderMessage() const { return m_message; }
    // How long until the armed reminder comes due, by the suspend-proof clock.
    qint64 msUntilDue() const;

    // Runs every minute tick that has come due by the suspend-proof clock, one at a time. The
    // minute timer calls it, and so may anything that learns the computer has woken.
    void deliverDueTicks();

    // Back to the state of a fresh start, for tests that share one process.
    void resetForTest();

Q_SIGNALS:
    void armedChanged(bool armed);
    // Armed anew, or a minute passed and it is still armed: the moment it comes due, read from
    // the wall clock, may have moved (the wall clock can be set while the reminder runs).
    void rescheduled();
    // The reminder came due and has disarmed itself. Whoever opens the alert must not do so
    // inside this signal: it comes from a timer, whose re-arming would wait for the alert.
    void due();

private:
    explicit QuickReminder(QObject* parent);
    void timerAlarm_Timer();
    void scheduleMinuteTimer();

    qint32 m_interval = 0;
    qint16 m_elapsed = 0;
    QString m_message;
    ReminderSchedule m_schedule;
    // Counts the time the computer sleeps: a minute that fell due meanwhile comes at waking.
    SuspendAwareTimer* m_timer = nullptr;
};
