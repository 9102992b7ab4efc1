#include "clock/frmmain.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/reminder/quickreminder.h"
#include "support/clockcontrols.h"
#include "support/controls.h"
#include "support/modal.h"
#include "support/seamguard.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Keys that reach a window of the program which is no longer shown. The X11 platform hands
// every key, whichever of the program's windows it was sent to, to the window it last saw take
// the keyboard; keys typed or sent just as a reminder window closes therefore land in the
// closed window, on whatever control had the focus there.
namespace {

using Modal::whenModal;

} // namespace

class tst_HiddenWindowKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keysToAClosedReminderWindow_data();
    void keysToAClosedReminderWindow();
    void keysToTheClockArmNothing();

private:
    std::optional<SeamGuard> m_guard;
    TestSettings m_settings;
    QStringList m_boxes;
};

void tst_HiddenWindowKeys::init()
{
    TestSettings::clear();
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
    m_guard.emplace();
    TestSeams& seams = m_guard->seams();
    seams.suspendAwareMsecs = [] { return qint64(1000000); };
    m_boxes.clear();
    seams.messageBox = [this](const Platform::MessageBoxRequest& request) {
        m_boxes.append(request.text);
        return Platform::Answer::Ok;
    };
}

void tst_HiddenWindowKeys::cleanup()
{
    frmAlarm::unload();
    frmAlarmCustom::unload();
    frmMain::unload();
    m_guard.reset();
}

// Each row leaves a reminder window the way a user can, with the focus on a control that a
// key acts on, and then sends that key to its window.
void tst_HiddenWindowKeys::keysToAClosedReminderWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");

    // The window manager's close counts as OK and leaves the focus where it was.
    QTest::newRow("alert closed, SNOOZE focused, Enter") << "alert" << int(Qt::Key_Return);
    QTest::newRow("alert closed, SNOOZE focused, Space") << "alert" << int(Qt::Key_Space);
    QTest::newRow("custom dialog cancelled, message focused, Enter")
        << "custom" << int(Qt::Key_Return);
}

void tst_HiddenWindowKeys::keysToAClosedReminderWindow()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    frmMain& clock = frmMain::instance();

    QDialog* dialog = nullptr;
    if (window == QLatin1String("alert")) {
        frmAlarm& alert = frmAlarm::instance();
        dialog = &alert;
        whenModal(&alert, [&] {
            control<QPushButton>(alert, "btnSnooze")->setFocus();
            alert.close();
        });
        alert.showModal();
    } else {
        frmAlarmCustom& custom = frmAlarmCustom::instance();
        dialog = &custom;
        whenModal(&custom, [&] {
            control<QPlainTextEdit>(custom, "txtMessage")->setFocus();
            custom.btnCancel_Click();
        });
        ClockControls::menuEntry(clock, "mnuReminderCustom")->trigger();
    }
    QVERIFY(!dialog->isVisible());
    QVERIFY(!QuickReminder::instance().isArmed());
    QWindow* handle = dialog->windowHandle();
    QVERIFY(handle);

    // Through the window, as the platform delivers a key, not to a control directly.
    QTest::keyClick(handle, Qt::Key(key));
    QApplication::processEvents();

    QVERIFY2(!QuickReminder::instance().isArmed(), "a closed window armed a reminder");
    QVERIFY(!ClockControls::reminderDot(clock)->isVisibleTo(&clock));
    QCOMPARE(m_boxes, QStringList());
    QVERIFY(!dialog->isVisible());
}

// The clock's only keys are the two that open its menu (the Menu key, Shift+F10): no other key,
// menu access keys included, opens anything or arms a reminder while its menu is closed, and
// those two open the menu alone.
void tst_HiddenWindowKeys::keysToTheClockArmNothing()
{
    frmMain& clock = frmMain::instance();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    QWindow* handle = clock.windowHandle();
    QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys;
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
        keys.append({ Qt::Key(k), Qt::NoModifier });
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) {
        keys.append({ Qt::Key(k), Qt::NoModifier });
        keys.append({ Qt::Key(k), Qt::AltModifier });
    }
    for (Qt::Key k : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,
             Qt::Key_F10, Qt::Key_Up, Qt::Key_Down })
        keys.append({ k, Qt::NoModifier });

    for (const auto& [key, modifiers] : std::as_const(keys)) {
        QTest::keyClick(handle, key, modifiers);
        QApplication::processEvents();
        QVERIFY2(!QApplication::activeModalWidget(),
            qPrintable(QKeySequence(key | modifiers).toString()));
        QVERIFY2(!QApplication::activePopupWidget(),
            qPrintable(QKeySequence(key | modifiers).toString()));
    }

    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> menuKeys { { Qt::Key_Menu, Qt::NoModifier },
        { Qt::Key_F10, Qt::ShiftModifier } };
    for (const auto& [key, modifiers] : menuKeys) {
        QWidget* popup = nullptr;
        QWidget* modal = nullptr;
        QTimer::singleShot(50, this, [&] {
            popup = QApplication::activePopupWidget();
            modal = QApplication::activeModalWidget();
            if (popup)
                popup->close();
        });
        QTest::keyClick(handle, key, modifiers);
        QTRY_VERIFY2(popup, qPrintable(QKeySequence(key | modifiers).toString()));
        QCOMPARE(popup, ClockControls::mainMenu(clock));
        QCOMPARE(modal, nullptr);
    }
    QVERIFY(!QuickReminder::instance().isArmed());
    QCOMPARE(m_boxes, QStringList());
    clock.hide();
}

QTEST_MAIN(tst_HiddenWindowKeys)
#include "tst_hiddenwindowkeys.moc"
