#include "clock/frmmain.h"
#include "shared/platform/platform.h"
#include "support/testsettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Placement with a second screen to the right of a smaller primary one.
class tst_TwoScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void placement_data();
    void placement();
};

void tst_TwoScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
}

void tst_TwoScreens::placement_data()
{
    QTest::addColumn<int>("leftPx");
    QTest::addColumn<int>("topPx");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("wholly on the right screen") << 900 << 650 << QPoint(900, 650);
    QTest::newRow("right screen's bottom right corner")
        << 800 + 1024 - 70 << 768 - 82 << QPoint(1754, 686);
    // Not wholly on one screen: each edge is held against the primary screen, and an edge past
    // it goes back to 100 twips (7 pixels).
    QTest::newRow("across both screens") << 780 << 100 << QPoint(7, 100);
    QTest::newRow("below the right screen") << 900 << 700 << QPoint(7, 7);
    QTest::newRow("wholly on the primary") << 100 << 200 << QPoint(100, 200);
}

void tst_TwoScreens::placement()
{
    QFETCH(int, leftPx);
    QFETCH(int, topPx);
    QFETCH(QPoint, placed);
    TestSettings settings;
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
    TestSettings::set(
        QStringLiteral("Position"), QStringLiteral("Left"), QString::number(leftPx * 15));
    TestSettings::set(
        QStringLiteral("Position"), QStringLiteral("Top"), QString::number(topPx * 15));
    frmMain& clock = frmMain::instance();
    QCOMPARE(clock.pos(), placed);
    frmMain::unload();
}

QTEST_MAIN(tst_TwoScreens)
#include "tst_twoscreens.moc"
