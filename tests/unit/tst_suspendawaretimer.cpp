#include "shared/platform/clocks.h"
#include "shared/reminder/suspendawaretimer.h"

#include <QSignalSpy>
#include <QTest>

// The system's own timer under the clock's timers: that it fires once, not early, and that a stop
// or a new start really takes the old interval back. (Sleeping the machine is beyond a test; the
// benchmark's simulated sleep covers that path.) "Not early" is judged on the clock the timer
// counts, the program's suspend-aware clock, never on another one: a busy machine can only make
// the timer later, and how much later is the benchmark's business.
// Beside it, the time of day to the millisecond by which the face schedules its next wake.

namespace {

// How far apart two readings of that clock may lie for one instant: Windows' tick count moves in
// steps of up to 16 ms.
#ifdef Q_OS_WIN
constexpr qint64 clockStep = 16;
#else
constexpr qint64 clockStep = 0;
#endif

} // namespace
class tst_SuspendAwareTimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firesOnceAfterItsInterval_data();
    void firesOnceAfterItsInterval();
    void stopTakesItBack();
    void startReplacesTheInterval();
    void timeOfDayAfterAReading_data();
    void timeOfDayAfterAReading();
};

void tst_SuspendAwareTimer::firesOnceAfterItsInterval_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::newRow("at once") << qint64(0);
    QTest::newRow("a negative interval is at once") << qint64(-5);
    QTest::newRow("later") << qint64(120);
}

void tst_SuspendAwareTimer::firesOnceAfterItsInterval()
{
    QFETCH(qint64, ms);
    SuspendAwareTimer timer;
    QSignalSpy fired(&timer, &SuspendAwareTimer::timeout);
    const qint64 began = globals::SuspendAwareMsecs();
    timer.start(ms);
    QVERIFY(timer.isActive());
    QVERIFY(fired.wait(5000));
    const qint64 elapsed = globals::SuspendAwareMsecs() - began;
    QVERIFY2(elapsed >= ms - clockStep, qPrintable(QString::number(elapsed)));
    QVERIFY(!timer.isActive());
    QTest::qWait(int(ms) + 100);
    QCOMPARE(fired.count(), 1);
}

void tst_SuspendAwareTimer::stopTakesItBack()
{
    SuspendAwareTimer timer;
    QSignalSpy fired(&timer, &SuspendAwareTimer::timeout);
    timer.start(30);
    timer.stop();
    QVERIFY(!timer.isActive());
    QTest::qWait(200);
    QCOMPARE(fired.count(), 0);

    // Stopped after it fell due but before the event loop saw it: still nothing.
    timer.start(0);
    QTest::qSleep(30);
    timer.stop();
    QTest::qWait(100);
    QCOMPARE(fired.count(), 0);
}

void tst_SuspendAwareTimer::startReplacesTheInterval()
{
    SuspendAwareTimer timer;
    QSignalSpy fired(&timer, &SuspendAwareTimer::timeout);
    const qint64 began = globals::SuspendAwareMsecs();
    timer.start(20);
    timer.start(400);
    QCOMPARE(timer.interval(), qint64(400));
    QVERIFY(fired.wait(5000));
    const qint64 elapsed = globals::SuspendAwareMsecs() - began;
    QVERIFY2(elapsed >= 400 - clockStep, qPrintable(QString::number(elapsed)));
    QCOMPARE(fired.count(), 1);
}

void tst_SuspendAwareTimer::timeOfDayAfterAReading_data()
{
    QTest::addColumn<int>("secondsOld");
    QTest::newRow("a reading just taken") << 0;
    // Outside the second that was read: the clock is read afresh.
    QTest::newRow("a reading an hour old") << 3600;
    QTest::newRow("a reading from a clock set back since") << -3600;
}

// The time of day now, to the millisecond, whatever the reading it starts from: a wrong one
// schedules the face's next wake off the true second.
void tst_SuspendAwareTimer::timeOfDayAfterAReading()
{
    QFETCH(int, secondsOld);
    const QTime before = QDateTime::currentDateTime().time();
    const QTime at = globals::TimeOfDayAfter(globals::Now().addSecs(-secondsOld));
    const QTime after = QDateTime::currentDateTime().time();
    if (after < before)
        QSKIP("midnight came between the readings");
    QVERIFY2(before <= at && at <= after,
        qPrintable(QStringLiteral("%1 <= %2 <= %3")
                       .arg(before.toString(u"HH:mm:ss.zzz"), at.toString(u"HH:mm:ss.zzz"),
                           after.toString(u"HH:mm:ss.zzz"))));
}

QTEST_GUILESS_MAIN(tst_SuspendAwareTimer)
#include "tst_suspendawaretimer.moc"
