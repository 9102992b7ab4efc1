/*
 * Does its arithmetic on clock readings passed in by callers, which must all come from one clock.
 */
#include "shared/reminder/reminderschedule.h"

void ReminderSchedule::enable(qint64 nowMs)
{
    if (m_enabled)
        return;
    m_enabled = true;
    m_startMs = nowMs;
    m_ticks = 0;
}

void ReminderSchedule::enableFrom(qint64 startMs)
{
    m_enabled = true;
    m_startMs = startMs;
    m_ticks = 0;
}

void ReminderSchedule::disable()
{
    m_enabled = false;
}

bool ReminderSchedule::takeDueTick(qint64 nowMs)
{
    if (!m_enabled || nowMs < nextDueMs())
        return false;
    // With start 0 and now 150000, two calls succeed; the third finds 180000 not yet due.
    ++m_ticks;
    return true;
}
