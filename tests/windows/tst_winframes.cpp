// The frames Windows draws around the program's dialogs: each has a title bar and a fixed single
// border, never the thick frame that lets the user drag its size (the dialogs are laid out for
// one size). Read through the Windows calls themselves, so this runs on the "windows" platform
// with a display (the smoke test runs it).
#include "options/frmoptions.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"

#include <QDialog>
#include <QTest>

#include <qt_windows.h>

#include <functional>

class tst_WinFrames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void fixedFrame_data();
    void fixedFrame();
};

void tst_WinFrames::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
}

void tst_WinFrames::cleanup()
{
    frmOptions::unload();
    frmAlarm::unload();
    frmAlarmCustom::unload();
}

void tst_WinFrames::fixedFrame_data()
{
    QTest::addColumn<std::function<QWidget*()>>("window");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("options dialog")
        << std::function<QWidget*()>([] { return &frmOptions::instance(); }) << true;
    QTest::newRow("reminder alert")
        << std::function<QWidget*()>([] { return &frmAlarm::instance(); }) << true;
    QTest::newRow("custom reminder")
        << std::function<QWidget*()>([] { return &frmAlarmCustom::instance(); }) << true;
    // A control: a dialog as Qt makes it by default can be resized, so the check can tell.
    static QDialog plain;
    QTest::newRow("a plain dialog") << std::function<QWidget*()>([] { return &plain; }) << false;
}

void tst_WinFrames::fixedFrame()
{
    QFETCH(std::function<QWidget*()>, window);
    QFETCH(bool, fixed);
    QWidget* shown = window();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const auto hwnd = reinterpret_cast<HWND>(shown->winId());
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    shown->hide();
    QVERIFY2((style & WS_CAPTION) == WS_CAPTION, "no title bar");
    QCOMPARE((style & WS_THICKFRAME) == 0, fixed);
}

QTEST_MAIN(tst_WinFrames)
#include "tst_winframes.moc"
