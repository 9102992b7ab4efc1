#include "shared/platform/clocks.h"

#include "shared/platform/testseams.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <ctime>
#endif

namespace globals {

QDateTime Now()
{
    // The face and the colours work in whole seconds.
    if (const auto& clock = TestSeams::active().now) {
        const QDateTime now = clock();
        return now.addMSecs(-now.time().msec());
    }
    // Asked twice on every tick: rounding the count since the epoch down costs one conversion to
    // local time, taking milliseconds off a local time costs two more.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(ms - ms % 1000);
}

QDateTime NowWithMsecs()
{
    if (const auto& clock = TestSeams::active().now)
        return clock();
    return QDateTime::currentDateTime();
}

QTime TimeOfDayAfter(const QDateTime& second)
{
    if (TestSeams::active().now)
        return NowWithMsecs().time();
    const qint64 since = QDateTime::currentMSecsSinceEpoch() - second.toMSecsSinceEpoch();
    // Outside that second (a slow moment, a clock that was set): read afresh.
    if (since < 0 || since >= 1000)
        return NowWithMsecs().time();
    return second.time().addMSecs(int(since));
}

qint64 SuspendAwareMsecs()
{
    if (const auto& clock = TestSeams::active().suspendAwareMsecs)
        return clock();
#ifdef Q_OS_WIN
    return qint64(GetTickCount64());
#else
    timespec ts {};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
}

} // namespace globals
