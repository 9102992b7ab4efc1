#include "clock/reminderdue.h"

#include <algorithm>

namespace {

constexpr qint64 minuteMs = 60000;

} // namespace

QString ReminderDue::text(const QDateTime& now, qint64 msLeft, const QLocale& locale)
{
    msLeft = std::max<qint64>(msLeft, 0);
    // The time left counts the minute that has begun: "in 1 minute" until it rings, never "in 0".
    const qint64 minutesLeft = std::max<qint64>(1, (msLeft + minuteMs - 1) / minuteMs);
    const int hours = int(minutesLeft / 60);
    const int minutes = int(minutesLeft % 60);
    QString left;
    if (hours == 0)
        left = tr("%n minute(s)", "how long is left, after \"in\"", minutes);
    else if (minutes == 0)
        left = tr("%n hour(s)", "how long is left, after \"in\"", hours);
    else
        left = tr("%1 %2", "how long is left: hours, then minutes")
                   .arg(tr("%n hour(s)", "how long is left, after \"in\"", hours),
                       tr("%n minute(s)", "how long is left, after \"in\"", minutes));

    // The clock face shows the minute it rings in; the seconds do not matter to the user.
    const QDateTime due = now.addMSecs(msLeft);
    const QString time = locale.toString(due.time(), QLocale::ShortFormat);
    if (due.date() == now.date())
        return tr("Due at %1, in %2").arg(time, left);
    return tr("Due on %1 at %2, in %3")
        .arg(locale.toString(due.date(), QLocale::ShortFormat), time, left);
}
