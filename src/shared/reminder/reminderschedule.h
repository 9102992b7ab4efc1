#pragma once

#include <QtGlobal>

// When the Quick Reminder's minute ticks are due: at fixed points of a clock that keeps running
// while the computer sleeps, counted from the moment the minute timer was switched on. Counting
// timer firings instead would make a reminder late by the length of every sleep.
class ReminderSchedule {
public:
    static constexpr qint64 minuteMs = 60000;

    // Switching on an already running schedule keeps its running minute.
    void enable(qint64 nowMs);
    // Switches on anew, as if it had been switched on at startMs: a reminder brought back for
    // the time it had left keeps its ticks where they fell before.
    void enableFrom(qint64 startMs);
    void disable();
    bool enabled() const { return m_enabled; }

    // The next tick that is due at or before nowMs, taken off the schedule; false when none is.
    bool takeDueTick(qint64 nowMs);
    qint64 nextDueMs() const { return m_startMs + (m_ticks + 1) * minuteMs; }

private:
    bool m_enabled = false;
    qint64 m_startMs = 0;
    qint64 m_ticks = 0;
};
