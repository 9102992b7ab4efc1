/*
 * Checks what the clock face shows and when it must be redrawn, at fixed moments. Tables of rows
 * feed three checks: the time text, the weekday, day and month texts, and the wait in milliseconds
 * until the face can next look different. Locale and moment come from the row, so the machine's
 * own clock and language do not affect the result.
 */
#include "clock/clockface.h"

#include <QTest>

#include <cmath>

// Qt Test finds a slot's rows by name, in the slot of the same name plus _data, so the two must be
// renamed together.
class tst_ClockFace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void time_data();
    void time();
    void date_data();
    void date();
    void nextChange_data();
    void nextChange();
};

void tst_ClockFace::time_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("hour24");
    QTest::addColumn<QString>("expected");

    const QTime halfPastMidnight(0, 30), noon(12, 0), afternoon(15, 7, 9);
    // The 12-hour clock has no hour 0: 00:30 reads 12:30 AM, noon keeps its 12 with PM, and 15
    // becomes 03, still two digits.
    QTest::newRow("en 00:30 12h") << "en_US" << halfPastMidnight << false << false << "12:30 AM";
    QTest::newRow("en 00:30 24h") << "en_US" << halfPastMidnight << false << true << "00:30";
    QTest::newRow("en 12:00 12h") << "en_US" << noon << false << false << "12:00 PM";
    QTest::newRow("en 12:00 12h seconds") << "en_US" << noon << true << false << "12:00:00 PM";
    QTest::newRow("en 15:07:09 12h") << "en_US" << afternoon << false << false << "03:07 PM";
    QTest::newRow("en 15:07:09 12h seconds")
        << "en_US" << afternoon << true << false << "03:07:09 PM";
    QTest::newRow("en 15:07:09 24h") << "en_US" << afternoon << false << true << "15:07";
    QTest::newRow("en 15:07:09 24h seconds") << "en_US" << afternoon << true << true << "15:07:09";
    QTest::newRow("en 12:05 is after noon")
        << "en_US" << QTime(12, 5) << false << false << "12:05 PM";
    // German keeps the pattern the user chose; only separator and designators are the locale's.
    QTest::newRow("de 15:07:09 24h seconds") << "de_DE" << afternoon << true << true << "15:07:09";
    // The designator is asked of QLocale because its wording belongs to Qt's locale data and is
    // not fixed here.
    QTest::newRow("de 00:30 12h") << "de_DE" << halfPastMidnight << false << false
                                  << "12:30 " + QLocale(QStringLiteral("de_DE")).amText();
    // Finnish writes its time with a point.
    QTest::newRow("fi separator") << "fi_FI" << afternoon << true << true << "15.07.09";
}

void tst_ClockFace::time()
{
    QFETCH(QString, locale);
    QFETCH(QTime, at);
    QFETCH(bool, seconds);
    QFETCH(bool, hour24);
    QFETCH(QString, expected);
    QCOMPARE(timeText(at, QLocale(locale), seconds, hour24), expected);
}

void tst_ClockFace::date_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");

    QTest::newRow("en first of a month")
        << "en_US" << QDateTime(QDate(2026, 12, 1), QTime(9, 0)) << "Tue"
        << "1"
        << "December";
    // This row and the next are one second apart and must differ in all three texts: Mon 30
    // November, then Tue 1 December.
    QTest::newRow("en last second of a month")
        << "en_US" << QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)) << "Mon"
        << "30"
        << "November";
    QTest::newRow("en midnight after it")
        << "en_US" << QDateTime(QDate(2026, 12, 1), QTime(0, 0)) << "Tue"
        << "1"
        << "December";
    QTest::newRow("en year end") << "en_US" << QDateTime(QDate(2027, 1, 1), QTime(0, 0)) << "Fri"
                                 << "1"
                                 << "January";
    const QLocale de(QStringLiteral("de_DE"));
    // Day 3 is Wednesday, as QLocale counts from Monday as 1. The day of the month has no leading
    // zero.
    QTest::newRow("de weekday and month") << "de_DE" << QDateTime(QDate(2026, 3, 4), QTime(10, 0))
                                          << de.dayName(3, QLocale::ShortFormat) << "4"
                                          << "März";
}

void tst_ClockFace::date()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, at);
    const FaceTexts face = faceTexts(at, QLocale(locale), { true, false, false });
    QTEST(face.weekday, "weekday");
    QTEST(face.day, "day");
    QTEST(face.month, "month");

    // With the first flag off the time stays empty, even though the other two are on.
    const FaceTexts noTime = faceTexts(at, QLocale(locale), { false, true, true });
    QVERIFY(noTime.time.isEmpty());
}

void tst_ClockFace::nextChange_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("seconds");
    // The colours change at this second of the hour (-1: they do not follow the time).
    QTest::addColumn<int>("colourChangeAt");
    // The rows wrap their numbers in qint64() because a streamed value must have exactly the
    // column's type; a plain int would stop the test.
    QTest::addColumn<qint64>("ms");
    // The wait ends one millisecond past the change, so that the new second has surely begun: from
    // .250 it is 750 + 1. The colour step at 17:30:10 comes later and does not matter.
    QTest::newRow("seconds shown") << QTime(17, 30, 0, 250) << true << 1810 << qint64(751);
    QTest::newRow("seconds shown, last millisecond")
        << QTime(17, 30, 59, 999) << true << -1 << qint64(2);
    // Without seconds the next minute counts: 60,000 - 5,250 + 1 = 54,751.
    QTest::newRow("minutes only") << QTime(17, 30, 5, 250) << false << -1 << qint64(54'751);
    QTest::newRow("midnight") << QTime(23, 59, 59, 999) << false << -1 << qint64(2);
    // Second 1820 of the hour is 17:30:20, before the next minute, so the wait is 20,000 - 5,250 +
    // 1 = 14,751.
    QTest::newRow("colour first") << QTime(17, 30, 5, 250) << false << 30 * 60 + 20
                                  << qint64(14'751);
    QTest::newRow("colour at the very next second")
        << QTime(17, 30, 5, 250) << false << 30 * 60 + 6 << qint64(751);
    // A step at 17:30:05 is already on the face at 17:30:05.250, so it must not count as a coming
    // change.
    QTest::newRow("colour changed at this second")
        << QTime(17, 30, 5, 250) << false << 30 * 60 + 5 << qint64(54'751);
    QTest::newRow("colour next minute: the minute first")
        << QTime(17, 30, 5, 250) << false << 31 * 60 + 30 << qint64(54'751);
}

void tst_ClockFace::nextChange()
{
    QFETCH(QTime, now);
    QFETCH(bool, seconds);
    QFETCH(int, colourChangeAt);
    QFETCH(qint64, ms);
    // Stays empty for -1, which stands for colours that do not follow the time.
    std::function<qint64(double)> coloursAt;
    if (colourChangeAt >= 0) {
        // A colour that steps once, at that second past 17:00.
        coloursAt = [colourChangeAt](double hours) {
            // Gives 0 before the step and 1 from it on. Rounding is needed because a whole second
            // held as a fraction of an hour can come out slightly low, and cutting it off would
            // move the step one second late.
            return qint64(std::lround((hours - 17) * 3600) >= colourChangeAt);
        };
    }
    QCOMPARE(msUntilFaceCanChange(now, seconds, coloursAt), ms);
}

QTEST_GUILESS_MAIN(tst_ClockFace)
#include "tst_clockface.moc"
