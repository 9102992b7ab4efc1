#pragma once

#include <QDateTime>
#include <functional>

namespace globals {

// The one clock every face, colour and reminder computation asks, in whole seconds.
QDateTime Now();
// Milliseconds of a clock that keeps running while the computer sleeps.
qint64 SuspendAwareMsecs();

void setClockForTest(std::function<QDateTime()> now);
void setSuspendAwareClockForTest(std::function<qint64()> msecs);

} // namespace globals
