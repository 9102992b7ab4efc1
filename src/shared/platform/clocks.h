#pragma once

#include <QDateTime>
#include <functional>

namespace globals {

// The one clock every face, colour and reminder computation asks, in whole seconds.
QDateTime Now();
// The same clock to the millisecond, for timing the next change of the face.
QDateTime NowWithMsecs();
// The time of day to the millisecond a moment after Now() gave `second`, from the count since the
// epoch: no second conversion to local time (and on Linux no look at the time zone file) a tick.
QTime TimeOfDayAfter(const QDateTime& second);
// Milliseconds of a clock that keeps running while the computer sleeps.
qint64 SuspendAwareMsecs();

} // namespace globals
