#include "shared/reminder/suspendawaretimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The system's own timer under the clock's timers: that it fires once, not early, and that a stop
// or a new start really takes the old interval back. (Sleeping the machine is beyond a test; the
// benchmark's simulated sleep covers that path.)
class tst_SuspendAwareTimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firesOnceAfterItsInterval_data();
    void firesOnceAfterItsInterval();
    void stopTakesItBack();
    void startReplacesTheInterval();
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
    QElapsedTimer clock;
    clock.start();
    timer.start(ms);
    QVERIFY(timer.isActive());
    QVERIFY(fired.wait(5000));
    // Not early (a millisecond for rounding); how late is the benchmark's business.
    QVERIFY2(clock.elapsed() >= ms - 1, qPrintable(QString::number(clock.elapsed())));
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
    QElapsedTimer clock;
    clock.start();
    timer.start(20);
    timer.start(400);
    QCOMPARE(timer.interval(), qint64(400));
    QVERIFY(fired.wait(5000));
    QVERIFY2(clock.elapsed() >= 399, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(fired.count(), 1);
}

QTEST_GUILESS_MAIN(tst_SuspendAwareTimer)
#include "tst_suspendawaretimer.moc"
