#pragma once

#include <QDateTime>
#include <functional>

namespace globals {

// The one clock every face, colour and reminder computation asks, in whole seconds.
QDateTime Now();
// The same clock to the millisecond, for timing the next change of the face.
QDateTime NowWithMsecs();
// Milliseconds of a clock that keeps running while the computer sleeps.
qint64 SuspendAwareMsecs();

} // namespace globals
