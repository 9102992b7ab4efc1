/*
 * Checks where the clock's window is put at start-up, from a stored top and left in twips and the
 * list of screens in pixels. The rows use 15 twips to the pixel and a window of 70 x 82 pixels.
 * Each coordinate is judged apart: one that does not fit is replaced by 100, and the other is
 * kept.
 */
#include "clock/placement.h"

#include <QTest>

// The start-up place of the clock, apart from the window: twips against screens in pixels.
class tst_Placement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startPlace_data();
    void startPlace();
};

void tst_Placement::startPlace_data()
{
    // The design's 70 x 82 pixels on a 1280 x 1024 screen: the last place that fits is
    // 1210 x 942 pixels, 18150 x 14130 twips.
    const QRect primary(0, 0, 1280, 1024);
    const QList<QRect> one { primary };
    // The second screen spans 1280 to 2560 pixels across, which is 19200 to 38400 twips.
    const QList<QRect> two { primary, QRect(1280, 0, 1280, 1024) };
    const QList<QRect> leftOfPrimary { primary, QRect(-1280, 0, 1280, 1024) };
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPointF>("expected"); // (left, top) in twips
    QTest::newRow("absent") << ""
                            << "" << one << QPointF(100, 100);
    QTest::newRow("kept") << "1500"
                          << "3000" << one << QPointF(3000, 1500);
    QTest::newRow("a fraction of a twip is kept") << "1507.5"
                                                  << "1500" << one << QPointF(1500, 1507.5);
    QTest::newRow("exactly at the bottom edge") << "14130"
                                                << "1500" << one << QPointF(1500, 14130);
    // 14131 twips are just over 942 pixels, and with the height of 82 the lower edge passes 1024.
    // Only the top falls back to 100.
    QTest::newRow("one twip past the bottom") << "14131"
                                              << "1500" << one << QPointF(1500, 100);
    QTest::newRow("exactly at the right edge") << "1500"
                                               << "18150" << one << QPointF(18150, 1500);
    QTest::newRow("one twip past the right") << "1500"
                                             << "18151" << one << QPointF(100, 1500);
    QTest::newRow("negative top") << "-1"
                                  << "1500" << one << QPointF(1500, 100);
    QTest::newRow("zero is on the screen") << "0"
                                           << "0" << one << QPointF(0, 0);
    QTest::newRow("not a number") << "abc"
                                  << "1500" << one << QPointF(1500, 100);
    QTest::newRow("beyond any screen") << "1e12"
                                       << "1500" << one << QPointF(1500, 100);
    // 30000 twips are pixel 2000, so the window ends at 2070, well inside the second screen.
    QTest::newRow("wholly on the second screen") << "1500"
                                                 << "30000" << two << QPointF(30000, 1500);
    // 18500 twips are about pixel 1233, and 70 more pass the border at 1280. A window that
    // straddles two screens is held to the primary's edges, so its left is replaced.
    QTest::newRow("across both screens: the primary's edges")
        << "1500"
        << "18500" << two << QPointF(100, 1500);
    // A negative left is valid when a screen lies there: -15000 twips are pixel -1000. On a single
    // screen the top of -1 was refused.
    QTest::newRow("wholly on a screen left of the primary")
        << "1500"
        << "-15000" << leftOfPrimary << QPointF(-15000, 1500);
    QTest::newRow("past the second screen") << "1500"
                                            << "40000" << two << QPointF(100, 1500);
}

void tst_Placement::startPlace()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPointF, expected);
    // The primary screen must come first in each row's list, since it is taken from there.
    QCOMPARE(::startPlace(top, left, QSizeF(70, 82), screens, screens.constFirst()), expected);
}

QTEST_GUILESS_MAIN(tst_Placement)
#include "tst_placement.moc"
