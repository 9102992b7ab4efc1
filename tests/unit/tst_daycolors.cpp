/*
 * Checks the clock's colours through the day: first the mixing of two colours, then the band,
 * background and text colour at chosen times, and last that the background changes smoothly. The
 * expected colours are built with a local helper in the same packed form as the results. Time is
 * passed as a fraction of hours, so no check reads the real clock.
 */
#include "clock/daycolors.h"

#include <QTest>

namespace {
// Red sits in the lowest byte, so rgb(254, 249, 20) is 0x14F9FE. Each part must be within 0 to 255
// or it spills into the next.
qint32 rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}
// The two text colours differ in every byte, so a row that gets the wrong one fails.
constexpr qint32 dayText = 0x112233;
constexpr qint32 nightText = 0x445566;
} // namespace

class tst_DayColors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gradColor_data();
    void gradColor();
    void bands_data();
    void bands();
    void continuousAcrossBoundaries();
};

void tst_DayColors::gradColor_data()
{
    QTest::addColumn<double>("F");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("expected");
    // The change is cut, not the sum: half of -3 is -1.5, cut to -1, which gives 253. Cutting
    // 252.5 would give 252.
    QTest::newRow("truncates toward zero going down") << 0.5 << 254 << 251 << 253;
    QTest::newRow("truncates going up") << 0.5 << 0 << 254 << 127;
    QTest::newRow("factor 0") << 0.0 << 10 << 200 << 10;
    QTest::newRow("factor 1") << 1.0 << 10 << 200 << 200;
}

void tst_DayColors::gradColor()
{
    QFETCH(double, F);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, expected);
    // The same mix in each component, composed as R + 256 G + 65536 B.
    QCOMPARE(GradColor(F, start, start, start, end, end, end), rgb(expected, expected, expected));
    // Red alone, then blue alone, shows that the components are not swapped, which equal values in
    // all three cannot show.
    QCOMPARE(GradColor(F, start, 0, 0, end, 0, 0), rgb(expected, 0, 0));
    QCOMPARE(GradColor(F, 0, 0, start, 0, 0, end), rgb(0, 0, expected));
}

void tst_DayColors::bands_data()
{
    QTest::addColumn<QTime>("at");
    QTest::addColumn<double>("morning");
    QTest::addColumn<int>("band");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<qint32>("text");

    QTest::newRow("midnight") << QTime(0, 0) << 8.0 << 1 << rgb(0, 0, 0) << nightText;
    // The morning hour itself still belongs to band 1; one second later band 2 begins with the
    // same background but the day's text colour.
    QTest::newRow("exactly morning") << QTime(8, 0) << 8.0 << 1 << rgb(254, 249, 20) << nightText;
    QTest::newRow("a second after morning")
        << QTime(8, 0, 1) << 8.0 << 2 << rgb(254, 249, 20) << dayText;
    QTest::newRow("noon") << QTime(12, 0) << 8.0 << 2 << rgb(251, 229, 43) << dayText;
    QTest::newRow("afternoon hour") << QTime(15, 0) << 8.0 << 3 << rgb(248, 208, 66) << dayText;
    // Half of the 15:00 colour on the way to black at 20:00: 248, 208 and 66 become 124, 104 and
    // 33.
    QTest::newRow("halfway through the evening")
        << QTime(17, 30) << 8.0 << 4 << rgb(124, 104, 33) << nightText;
    QTest::newRow("night hour") << QTime(20, 0) << 8.0 << 4 << rgb(0, 0, 0) << nightText;
    QTest::newRow("after night") << QTime(22, 15) << 8.0 << 5 << rgb(0, 0, 0) << nightText;
    // With morning at 24 the first band covers the whole day, so 18:00 is 18 / 24 = 0.75 of the
    // way up and the later bands are not reached.
    QTest::newRow("morning 24, evening")
        << QTime(18, 0) << 24.0 << 1 << GradColor(0.75, 0, 0, 0, 254, 249, 20) << nightText;
    QTest::newRow("morning 24, last second")
        << QTime(23, 59, 59) << 24.0 << 1
        << GradColor((24 - 1 / 3600.0) / 24, 0, 0, 0, 254, 249, 20) << nightText;
    // Only an outside edit gives a morning of 0; the band then starts black instead of dividing by
    // zero.
    QTest::newRow("morning 0 at midnight") << QTime(0, 0) << 0.0 << 1 << rgb(0, 0, 0) << nightText;
}

void tst_DayColors::bands()
{
    QFETCH(QTime, at);
    QFETCH(double, morning);
    const double hours = at.hour() + at.minute() / 60.0 + at.second() / 3600.0;
    DayHours dayHours;
    // Only the morning hour varies by row; the other hours keep their defaults.
    dayHours.morning = morning;
    const DayColors colours = dayColors(hours, dayHours, dayText, nightText);
    QTEST(colours.band, "band");
    QTEST(colours.background, "background");
    QTEST(colours.text, "text");
}

// With hours in ascending order the background never jumps: one second apart, no component
// moves by more than a few steps anywhere in the day.
void tst_DayColors::continuousAcrossBoundaries()
{
    auto component = [](qint32 c, int shift) { return (c >> shift) & 0xFF; };
    // The text colours are 0 because only the background is compared.
    qint32 previous = dayColors(0, {}, 0, 0).background;
    // Runs up to and including 20:00:00, second 72,000, and so crosses the band changes at their
    // default hours.
    for (int s = 1; s < 20 * 3600 + 1; ++s) {
        const qint32 now = dayColors(s / 3600.0, {}, 0, 0).background;
        // The shifts pick red, green and blue in turn. Comparing packed values would not do, as
        // one step of blue alone is 65536.
        for (int shift : { 0, 8, 16 })
            QVERIFY2(std::abs(component(now, shift) - component(previous, shift)) <= 1,
                qPrintable(QStringLiteral("jump at second %1").arg(s)));
        previous = now;
    }
}

QTEST_GUILESS_MAIN(tst_DayColors)
#include "tst_daycolors.moc"
