#include "clock/clockface.h"

#include <QTest>

class tst_ClockFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void time_data();
    void time();
    void date_data();
    void date();
};

void tst_ClockFace::time_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("hour24");
    QTest::addColumn<QString>("expected");

    const QTime halfPastMidnight(0, 30), noon(12, 0), afternoon(15, 7, 9);
    QTest::newRow("en 00:30 12h") << "en_US" << halfPastMidnight << false << false << "12:30 AM";
    QTest::newRow("en 00:30 24h") << "en_US" << halfPastMidnight << false << true << "00:30";
    QTest::newRow("en 12:00 12h") << "en_US" << noon << false << false << "12:00 PM";
    QTest::newRow("en 12:00 12h seconds") << "en_US" << noon << true << false << "12:00:00 PM";
    QTest::newRow("en 15:07:09 12h") << "en_US" << afternoon << false << false << "03:07 PM";
    QTest::newRow("en 15:07:09 12h seconds") << "en_US" << afternoon << true << false << "03:07:09 PM";
    QTest::newRow("en 15:07:09 24h") << "en_US" << afternoon << false << true << "15:07";
    QTest::newRow("en 15:07:09 24h seconds") << "en_US" << afternoon << true << true << "15:07:09";
    QTest::newRow("en 12:05 is after noon") << "en_US" << QTime(12, 5) << false << false << "12:05 PM";
    // German keeps the pattern the user chose; only separator and designators are the locale's.
    QTest::newRow("de 15:07:09 24h seconds") << "de_DE" << afternoon << true << true << "15:07:09";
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

    QTest::newRow("en first of a month") << "en_US" << QDateTime(QDate(2026, 12, 1), QTime(9, 0))
                                         << "Tue" << "1" << "December";
    QTest::newRow("en last second of a month") << "en_US" << QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59))
                                               << "Mon" << "30" << "November";
    QTest::newRow("en midnight after it") << "en_US" << QDateTime(QDate(2026, 12, 1), QTime(0, 0))
                                          << "Tue" << "1" << "December";
    QTest::newRow("en year end") << "en_US" << QDateTime(QDate(2027, 1, 1), QTime(0, 0))
                                 << "Fri" << "1" << "January";
    const QLocale de(QStringLiteral("de_DE"));
    QTest::newRow("de weekday and month") << "de_DE" << QDateTime(QDate(2026, 3, 4), QTime(10, 0))
                                          << de.dayName(3, QLocale::ShortFormat) << "4" << "März";
}

void tst_ClockFace::date()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, at);
    const FaceTexts face = faceTexts(at, QLocale(locale), {true, false, false});
    QTEST(face.weekday, "weekday");
    QTEST(face.day, "day");
    QTEST(face.month, "month");

    const FaceTexts noTime = faceTexts(at, QLocale(locale), {false, true, true});
    QVERIFY(noTime.time.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ClockFace)
#include "tst_clockface.moc"
