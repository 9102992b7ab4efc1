/*
 * Drives the reminder alert and the custom reminder dialog as a user would, and checks what they
 * show, play, arm and refuse. Both windows are modal, so a test first hands whenModal a callback,
 * then opens the window; the callback works the controls, copies what it sees into locals and
 * leaves the window, and the comparisons follow once the opening call has returned. Time comes
 * from a fake boot clock that the tests move by hand, and message boxes, beeps and sounds are
 * recorded through replaceable platform functions. The windows, the reminder and the current
 * settings outlive a single call, so init rebuilds the starting state before each test and before
 * each data row. Tests with rules common to both windows loop over two Window descriptions instead
 * of repeating the code.
 */
#include "clock/frmmain.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/platform/sound.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "support/clockcontrols.h"
#include "support/controls.h"
#include "support/modal.h"
#include "support/seamguard.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ClockControls;

namespace {

QuickReminder& reminder()
{
    return QuickReminder::instance();
}

// The message the next alert shows is the one the last arming gave.
void setReminderMessage(const QString& message)
{
    // Arming and then cancelling leaves the message in place with no reminder pending, so a test
    // can open the alert itself and still expect isArmed to be false afterwards.
    QVERIFY(reminder().SetAlarm(1, message));
    reminder().CancelReminder();
}

// Milliseconds on the pretended suspend-aware clock. It sits at namespace scope because
// advanceMinutes and single tests both move it while the function installed in init reads it.
qint64 fakeBootMs = 0;

using Modal::whenModal;

// Asked afresh at each use, since a key such as Tab moves the focus between two calls.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Sends the key to whichever widget has the focus at this moment, so a run of Tabs travels through
// the window as it would for a user. With no focused widget the key is dropped without a failure,
// and the test has to notice through its later comparisons.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* widget = focused())
        QTest::keyClick(widget, key, modifiers);
}

// Finds a spin arrow by its accessible name, "Up" or "Down", because the buttons are internal
// children of the control. The result is null when no child bears that name.
QToolButton* arrow(UpDown* spin, const char* name)
{
    const auto buttons = spin->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->accessibleName() == QLatin1String(name))
            return button;
    }
    return nullptr;
}

// Pointers into one window's own controls. Each field is paired with the spin control that steps
// it, hour with upDownHour and minute with upDownMinute.
struct Fields {
    QLineEdit* hour;
    QLineEdit* minute;
    UpDown* upDownHour;
    UpDown* upDownMinute;
};

// Both windows, so that every rule they share is checked in each.
struct Window {
    QString name;
    QDialog* dialog;
    Fields fields;
    // Has to return only after the window has closed, since the tests read what their callback
    // recorded directly after this call.
    std::function<void()> open;
    QPushButton* armButton; // OK of the dialog, SNOOZE of the alert
    QPushButton* leaveButton; // Cancel of the dialog, OK of the alert
    QCheckBox* chkSound;
    // Text of the message box expected when the fields do not add up to at least one minute.
    QString refusal;
};

// The alert is opened directly through showModal, so the shared tests need no reminder to come due
// first.
Window alertWindow()
{
    frmAlarm& w = frmAlarm::instance();
    return { QStringLiteral("alert"), &w,
        { control<QLineEdit>(w, "txtHour"), control<QLineEdit>(w, "txtMinute"),
            control<UpDown>(w, "UpDownHour"), control<UpDown>(w, "UpDownMinute") },
        [] { frmAlarm::instance().showModal(); }, control<QPushButton>(w, "btnSnooze"),
        control<QPushButton>(w, "btnOK"), control<QCheckBox>(w, "chkSound"),
        QStringLiteral("Please specify SNOOZE interval") };
}

// The dialog is opened by its entry in the clock's menu, so the clock itself takes part in each
// showing. That is why tests create frmMain before they loop over the windows.
Window customWindow()
{
    frmAlarmCustom& w = frmAlarmCustom::instance();
    return { QStringLiteral("custom dialog"), &w,
        { control<QLineEdit>(w, "txtHour"), control<QLineEdit>(w, "txtMinute"),
            control<UpDown>(w, "UpDownHour"), control<UpDown>(w, "UpDownMinute") },
        [] { menuEntry(frmMain::instance(), "mnuReminderCustom")->trigger(); },
        control<QPushButton>(w, "btnOK"), control<QPushButton>(w, "btnCancel"),
        control<QCheckBox>(w, "chkSound"), QStringLiteral("Please specify reminder interval") };
}

} // namespace

// Qt Test calls the private slots by itself: a slot ending in _data supplies the rows for the slot
// of the same name, and init and cleanup run around each row, not just around each test. A row
// therefore cannot rely on anything an earlier row left behind.
class tst_ReminderWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fieldRule_data();
    void fieldRule();
    void focusSelectsWholeText();
    void interval_data();
    void interval();
    void soundBox_data();
    void soundBox();

    void customFirstShowing();
    void customPresets_data();
    void customPresets();
    void customLeaveWithoutArming_data();
    void customLeaveWithoutArming();
    void customMessageReachesAlert();

    void alertEveryShowing();
    void alertSnoozeRearmsWithSameMessage();
    void alertEscapeAndWindowClose();
    void alertTakesNoKeyInItsFirstMoment_data();
    void alertTakesNoKeyInItsFirstMoment();
    void alertUntickedSoundSilencesTheNextAlert();

    void dueWhileCustomDialogOpen();

private:
    void writeStore(const QMap<QString, QString>& values);
    void advanceMinutes(int minutes);

    // Held as an optional so that each row can have its own guard: init constructs it and cleanup
    // ends it, while the test object itself lives for the whole run.
    std::optional<SeamGuard> m_guard;
    // Home of the settings on platforms that keep them in files. As a member it exists until the
    // test object goes, and the folder is removed with it.
    QTemporaryDir m_config;
    // Requests in the order they were made; each has already been answered with Ok.
    QList<Platform::MessageBoxRequest> m_boxes;
    int m_beeps = 0;
    QStringList m_played;
    // Runs parallel to m_played: entry n tells whether the wait cursor was up when sound n
    // started.
    QList<bool> m_playedUnderHourglass;
    int m_stops = 0;
};

void tst_ReminderWindows::initTestCase()
{
    // An invalid temporary folder would give an unusable path, so the run stops before the
    // settings are pointed at it.
    QVERIFY(m_config.isValid());
    // QSettings takes its folder once per process, at its first use.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
#ifdef Q_OS_WIN
    // The registry has no folder to point elsewhere; each run of the Windows tests gets a fresh
    // one, and the key must still be empty here.
    QVERIFY(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantor"),
        QStringLiteral("Vantor"))
                .allKeys()
                .isEmpty());
#else
    // Proves that the redirection took effect. writeStore clears the whole store, so without this
    // check a run could wipe the settings of the person running the tests.
    QVERIFY(SettingsStore().location().startsWith(m_config.path()));
#endif
    // Fixes the default locale, so number handling that goes through it sees a decimal point on a
    // machine set to a decimal comma as well.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Replaces the entire store with the given keys, each written with its group, as in
// "Options/PlaySound". Call it before frmMain::instance(), because the clock takes its current
// settings from the store when it starts.
void tst_ReminderWindows::writeStore(const QMap<QString, QString>& values)
{
    QSettings settings = programSettings();
    // Keys from an earlier row would otherwise survive; the sound rows, for example, need
    // PlaySound to be truly absent in one case.
    settings.clear();
    // Without this the clock's start-up would show the About window modally.
    settings.setValue(QStringLiteral("Options/Splash"), QStringLiteral("0"));
    // Written after the Splash entry, so a test that passes its own Options/Splash overrides the
    // default.
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    // Writes the values out now instead of leaving them pending in this object.
    settings.sync();
}

void tst_ReminderWindows::init()
{
    // cleanup unloads the windows too, but a failed check there returns before it gets that far.
    // Repeating it here keeps one failing row from handing its windows to the next.
    frmAlarm::unload();
    frmAlarmCustom::unload();
    frmMain::unload();
    writeStore({});
    // emplace first destroys a guard that an early return from cleanup left behind, then builds a
    // new one, so functions installed for the previous row do not linger.
    m_guard.emplace();
    fakeBootMs = 1000000;
    Modal::leftOpen() = 0;
    TestSeams& seams = m_guard->seams();
    // From here on elapsed time is whatever the test says: a reminder of several minutes comes due
    // without waiting, and the alert's opening moment can be measured exactly.
    seams.suspendAwareMsecs = [] { return fakeBootMs; };

    m_boxes.clear();
    m_beeps = 0;
    m_played.clear();
    m_playedUnderHourglass.clear();
    m_stops = 0;
    // Answers at once. A real box would be modal and hold up the callback that pressed the button,
    // with nobody there to close it.
    seams.messageBox = [this](const Platform::MessageBoxRequest& request) {
        m_boxes.append(request);
        return Platform::Answer::Ok;
    };
    seams.beep = [this] { ++m_beeps; };
    seams.playSound = [this](const QString& name) {
        m_played.append(name);
        // The cursor is read while the sound is being started, because an hourglass shown only for
        // that moment is gone by the time the test looks. No override cursor gives a null pointer,
        // which counts as false.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        m_playedUnderHourglass.append(cursor && cursor->shape() == Qt::WaitCursor);
    };
    seams.stopSound = [this] { ++m_stops; };
}

void tst_ReminderWindows::cleanup()
{
    // The checks come before the unloading below, which would otherwise take away the very windows
    // they look for.
    QCOMPARE(Modal::leftOpen(), 0);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName() + " left open"));
    // An override cursor stays until it is restored, so one left here means that a window put up
    // the hourglass and did not take it down.
    QVERIFY(!QGuiApplication::overrideCursor());
    frmAlarm::unload();
    frmAlarmCustom::unload();
    frmMain::unload();
    // Goes last, so that whatever the windows do while being unloaded still meets the recording
    // functions and not the real platform.
    m_guard.reset();
}

// The clock counts minute ticks by the suspend-aware clock; move it on and let the clock see.
void tst_ReminderWindows::advanceMinutes(int minutes)
{
    // Steps one minute at a time, so each minute's tick is delivered on its own and an alert that
    // comes due opens in its own minute. An alert opened here is modal: the loop goes on only
    // after a callback has closed it, so register whenModal before calling this.
    for (int i = 0; i < minutes; ++i) {
        fakeBootMs += 60000;
        reminder().deliverDueTicks();
        // The alert of a reminder that came due opens from the event loop, as right after a tick.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

// Steps: "type:TEXT" types, "paste:TEXT" pastes with Ctrl+V, "home" moves the caret to the
// start, "up" and "down" click the spin control's arrows.
void tst_ReminderWindows::fieldRule_data()
{
    // True picks the hours field, whose spin control ends at 99, and false the minutes field,
    // which ends at 59.
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("typed 0 vanishes") << false << QStringList { "type:0" } << "";
    QTest::newRow("typed 7 then a letter") << false << QStringList { "type:7x" } << "7";
    QTest::newRow("a letter alone vanishes") << true << QStringList { "type:x" } << "";
    // The correction runs as the text changes: 7 is fine by itself, and with the 5 it becomes 75,
    // which is above the limit and is replaced by 59.
    QTest::newRow("75 in minutes is 59") << false << QStringList { "type:75" } << "59";
    QTest::newRow("59 in minutes stays") << false << QStringList { "type:59" } << "59";
    QTest::newRow("75 in hours stays") << true << QStringList { "type:75" } << "75";
    QTest::newRow("99 in hours stays") << true << QStringList { "type:99" } << "99";
    QTest::newRow("a third typed character is refused")
        << true << QStringList { "type:123" } << "12";
    QTest::newRow("pasted 07 is 7") << false << QStringList { "paste:07" } << "7";
    QTest::newRow("pasted -5 stays") << true << QStringList { "paste:-5" } << "-5";
    // A paste arrives as a single change, so the rule sees ".5" whole and reads one half. The same
    // characters typed one by one end differently, as the rows for a typed point and a typed minus
    // show.
    QTest::newRow("pasted .5 is 0.5") << true << QStringList { "paste:.5" } << "0.5";
    // What fits of a longer paste is inserted, and the field's rule then applies.
    QTest::newRow("pasted 1.5 inserts 1.") << true << QStringList { "paste:1.5" } << "1";
    QTest::newRow("pasted 123 in minutes inserts 12")
        << false << QStringList { "paste:123" } << "12";
    // Two characters fit, so 78 goes in and the 9 is lost; 78 is then over the limit and becomes
    // 59.
    QTest::newRow("pasted 789 in minutes: 78 is 59")
        << false << QStringList { "paste:789" } << "59";
    // The typed 1 leaves room for one more character, so only the 3 of 34 goes in, behind the 1.
    QTest::newRow("pasted 34 after a typed 1")
        << true << QStringList { "type:1", "paste:34" } << "13";
    // Again only the 3 fits, but the caret stands at the start, which gives 31.
    QTest::newRow("pasted 34 before a typed 1")
        << true << QStringList { "type:1", "home", "paste:34" } << "31";
    QTest::newRow("pasted text with a letter") << false << QStringList { "paste:7x" } << "7";
    // After the first key the field holds a lone point, which is no number and is removed; the 5
    // then lands in an empty field.
    QTest::newRow("typed point then 5 is 5") << true << QStringList { "type:.5" } << "5";
    QTest::newRow("typed minus then 5 is 5") << true << QStringList { "type:-5" } << "5";
    QTest::newRow("typed 1. is 1") << false << QStringList { "type:1." } << "1";
    // Here the digit is already there, so the minus makes the text "-5" in one change. That is a
    // number, and the field leaves it alone; the armed interval is judged only when the button is
    // pressed.
    QTest::newRow("minus typed before a digit stays")
        << false << QStringList { "type:5", "home", "type:-" } << "-5";
    QTest::newRow("point typed before a digit stays")
        << true << QStringList { "type:5", "home", "type:." } << "0.5";
    // An empty field counts as 0 for the arrows, so one step up gives 1.
    QTest::newRow("spin up from empty") << false << QStringList { "up" } << "1";
    // The step down reaches 0, and a 0 is shown as an empty field just as a typed one is.
    QTest::newRow("spin down to 0 empties the field")
        << false << QStringList { "type:1", "down" } << "";
    QTest::newRow("spin up stops at 59") << false << QStringList { "type:59", "up" } << "59";
    QTest::newRow("spin up stops at 99") << true << QStringList { "type:99", "up" } << "99";
    // The step has to start from the text in the field and not from a value the spin control held
    // before: 41 typed, then up, gives 42.
    QTest::newRow("spin steps from a typed value")
        << true << QStringList { "type:41", "up" } << "42";
}

void tst_ReminderWindows::fieldRule()
{
    QFETCH(bool, hours);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    frmMain::instance();

    for (const Window& window : { alertWindow(), customWindow() }) {
        QLineEdit* field = hours ? window.fields.hour : window.fields.minute;
        UpDown* spin = hours ? window.fields.upDownHour : window.fields.upDownMinute;
        QString seen;
        // Kept apart from the field's result, so that a desktop whose clipboard does not work is
        // reported as such and not as a wrong field rule.
        bool clipboardWorks = true;
        bool came = false;
        whenModal(
            window.dialog,
            [&] {
                // The alert opens with 5 in its minutes, which would mix with the steps.
                field->clear();
                field->setFocus(Qt::TabFocusReason);
                for (const QString& step : steps) {
                    if (step.startsWith(QLatin1String("type:"))) {
                        // The argument starts right after the prefix: 5 characters for "type:",
                        // and 6 for "paste:" below.
                        QTest::keyClicks(field, step.mid(5));
                    } else if (step.startsWith(QLatin1String("paste:"))) {
                        QGuiApplication::clipboard()->setText(step.mid(6));
                        clipboardWorks
                            = clipboardWorks && QGuiApplication::clipboard()->text() == step.mid(6);
                        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                    } else if (step == QLatin1String("home")) {
                        QTest::keyClick(field, Qt::Key_Home);
                    } else {
                        // Any step not matched above ends up here, and everything but "up" clicks
                        // the down arrow, so a misspelt step would not be reported.
                        QTest::mouseClick(arrow(spin, step == QLatin1String("up") ? "Up" : "Down"),
                            Qt::LeftButton);
                    }
                }
                // Read before leaving, because the dialog empties its fields when it is left.
                seen = field->text();
                window.leaveButton->click();
            },
            &came);
        window.open();
        // Without this check a window that never opened would leave seen empty and so pass the
        // rows that expect an empty field.
        QVERIFY2(came, qPrintable(window.name));
        QVERIFY2(clipboardWorks, "the clipboard does not hold what was put on it");
        QVERIFY2(seen == expected, qPrintable(window.name + ": got \"" + seen + '"'));
    }
    // Unlike the options dialog's hour fields, the reminder fields correct silently.
    QCOMPARE(m_beeps, 0);
}

// The whole text is selected when a field gets the focus, so the next key replaces it; also
// when a click gave the focus, which would otherwise place the caret instead.
void tst_ReminderWindows::focusSelectsWholeText()
{
    frmMain::instance();
    // Two lines, so that a selection of just the clicked line can be told from one of the whole
    // message.
    setReminderMessage(QStringLiteral("Tea\nis ready"));
    frmAlarm& alert = frmAlarm::instance();
    QString afterTab, afterClick, messageAfterClick, messageAfterSecondClick;
    whenModal(&alert, [&] {
        pressKey(Qt::Key_Tab); // from OK to the hours field
        pressKey(Qt::Key_Tab); // and on to minutes, which hold 5
        // Lets work queued by the focus change run before the selection is read.
        QApplication::processEvents();
        afterTab = control<QLineEdit>(alert, "txtMinute")->selectedText();
        // The focus was in the minutes already; going to hours first makes the next click one that
        // really gives the focus.
        QTest::mouseClick(control<QLineEdit>(alert, "txtHour"), Qt::LeftButton);
        QTest::mouseClick(control<QLineEdit>(alert, "txtMinute"), Qt::LeftButton, {}, QPoint(2, 5));
        QApplication::processEvents();
        afterClick = control<QLineEdit>(alert, "txtMinute")->selectedText();
        QTest::mouseClick(control<QPlainTextEdit>(alert, "txtMessage")->viewport(), Qt::LeftButton,
            {}, QPoint(10, 5));
        QApplication::processEvents();
        messageAfterClick
            = control<QPlainTextEdit>(alert, "txtMessage")->textCursor().selectedText();
        // The text field keeps its selection while another control has the focus; a click
        // into that old selection, its button released only after a while as a person's is,
        // must not end up clearing it.
        QTest::mouseClick(control<QLineEdit>(alert, "txtHour"), Qt::LeftButton);
        // Press and release are sent apart, with events handled between them and the release 80 ms
        // later, so a selection made on the press has to survive the release as well.
        QTest::mousePress(control<QPlainTextEdit>(alert, "txtMessage")->viewport(), Qt::LeftButton,
            {}, QPoint(10, 5));
        QApplication::processEvents();
        QTest::mouseRelease(control<QPlainTextEdit>(alert, "txtMessage")->viewport(),
            Qt::LeftButton, {}, QPoint(10, 5), 80);
        QApplication::processEvents();
        messageAfterSecondClick
            = control<QPlainTextEdit>(alert, "txtMessage")->textCursor().selectedText();
        control<QPushButton>(alert, "btnOK")->click();
    });
    alert.showModal();
    QCOMPARE(afterTab, QStringLiteral("5"));
    QCOMPARE(afterClick, QStringLiteral("5"));
    // A text cursor reports a line break in its selection as U+2029 and not as a newline.
    QCOMPARE(messageAfterClick, QStringLiteral("Tea\u2029is ready"));
    QCOMPARE(messageAfterSecondClick, QStringLiteral("Tea\u2029is ready"));

    frmAlarmCustom& custom = frmAlarmCustom::instance();
    QString message;
    whenModal(&custom, [&] {
        QTest::mouseClick(control<QPlainTextEdit>(custom, "txtMessage")->viewport(), Qt::LeftButton,
            {}, QPoint(30, 5));
        QApplication::processEvents();
        // Typing replaces the preset message only if the click selected all of it. Had the click
        // merely placed the caret, the old text would still surround the new.
        QTest::keyClicks(focused(), QStringLiteral("Call Ann"));
        message = control<QPlainTextEdit>(custom, "txtMessage")->toPlainText();
        control<QPushButton>(custom, "btnCancel")->click();
    });
    menuEntry(frmMain::instance(), "mnuReminderCustom")->trigger();
    QCOMPARE(message, QStringLiteral("Call Ann"));
}

// Hours and minutes as the fields hold them (written by the program, so past the two typed
// characters), and the interval armed; 0 for a refusal.
void tst_ReminderWindows::interval_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("armed");

    QTest::newRow("1 hour, minutes empty") << "1"
                                           << "" << 60;
    // 99 * 60 + 59 = 5999, the most that can be entered by typing.
    QTest::newRow("99 hours 59 minutes") << "99"
                                         << "59" << 5999;
    QTest::newRow("minutes only") << ""
                                  << "7" << 7;
    QTest::newRow("0.5 hours") << ".5"
                               << "" << 30;
    // Half an hour is 30 minutes, and half a minute makes 30.5. A tie goes to the even neighbour,
    // so 30 is armed and not 31.
    QTest::newRow("30.5 minutes, half to even") << ".5"
                                                << ".5" << 30;
    // Together with the next row this pins the rounding: 1.5 goes up to 2 and 2.5 goes down to 2,
    // whereas rounding halves upwards would give 3 for the second.
    QTest::newRow("1.5 minutes, half to even") << ""
                                               << "1.5" << 2;
    QTest::newRow("2.5 minutes, half to even") << ""
                                               << "2.5" << 2;
    QTest::newRow("negative minutes with hours") << "1"
                                                 << "-5" << 55;
    // 60 - 59 = 1, the smallest interval that is accepted; a negative part is allowed as long as
    // the total reaches one minute.
    QTest::newRow("exactly 1 minute in all") << "1"
                                             << "-59" << 1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    // 0.5 is a tie as well, and its even neighbour is 0, so it is refused.
    QTest::newRow("0.5 minutes rounds to 0") << ""
                                             << ".5" << 0;
    QTest::newRow("negative minutes") << ""
                                      << "-5" << 0;
    QTest::newRow("negative hours") << "-5"
                                    << "" << 0;
    // -60 + 59 = -1, so a positive minutes field does not rescue the entry.
    QTest::newRow("below 1 minute in all") << "-1"
                                           << "59" << 0;
}

void tst_ReminderWindows::interval()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, armed);
    frmMain::instance();

    for (const Window& window : { alertWindow(), customWindow() }) {
        // The alert's turn would otherwise leave the reminder armed, and the dialog's turn could
        // pass without arming anything.
        reminder().resetForTest();
        m_boxes.clear();
        bool stayedOpen = false;
        bool came = false;
        whenModal(
            window.dialog,
            [&] {
                window.fields.hour->setText(hours);
                window.fields.minute->setText(minutes);
                window.armButton->click();
                // Visibility right after the click tells the two outcomes apart: an accepted
                // interval closes the window, a refused one keeps it open for correction.
                stayedOpen = window.dialog->isVisible();
                // After a refusal the window is still modal, so the callback has to leave it or
                // the opening call would not return.
                if (stayedOpen)
                    window.leaveButton->click();
            },
            &came);
        window.open();
        QVERIFY2(came, qPrintable(window.name));
        const QString row = window.name + QStringLiteral(": ");
        if (armed) {
            QVERIFY2(m_boxes.isEmpty(), qPrintable(row + "refused"));
            QVERIFY2(reminder().isArmed(), qPrintable(row + "not armed"));
            QVERIFY2(reminder().ReminderInterval() == armed,
                qPrintable(row + QString::number(reminder().ReminderInterval())));
            QVERIFY2(!stayedOpen, qPrintable(row + "stayed open"));
        } else {
            QVERIFY2(m_boxes.size() == 1, qPrintable(row + "no message"));
            QCOMPARE(m_boxes[0].text, window.refusal);
            QCOMPARE(m_boxes[0].title, QStringLiteral("Vantor Quick Reminder Alert"));
            QCOMPARE(m_boxes[0].icon, Platform::Icon::Exclamation);
            QCOMPARE(m_boxes[0].buttons, Platform::Buttons::Ok);
            QVERIFY2(!reminder().isArmed(), qPrintable(row + "armed"));
            // The reminder was reset before this window opened, so 0 shows that the refused
            // interval was not stored either.
            QCOMPARE(reminder().ReminderInterval(), 0);
            QVERIFY2(stayedOpen, qPrintable(row + "closed"));
        }
    }
}

// The stored PlaySound decides whether the box can be used at all; the current one whether
// it is ticked. Only the alert plays.
void tst_ReminderWindows::soundBox_data()
{
    QTest::addColumn<QString>("stored"); // empty: no key
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("enabled");
    // The current setting once the window has been shown and left. It can differ from what was set
    // before, as the next row shows.
    QTest::addColumn<bool>("currentAfter");

    // The stored 0 wins: the box is unticked and disabled, and the current setting, which was on,
    // ends up off.
    QTest::newRow("stored off, current on") << "0" << 1 << false << false << false;
    // A missing key counts as off.
    QTest::newRow("no stored key, current on") << "" << 1 << false << false << false;
    QTest::newRow("stored on, current on") << "1" << 1 << true << true << true;
    // Switched off for this run only, so the box can be ticked again.
    QTest::newRow("stored on, current off") << "1" << 0 << false << true << false;
    QTest::newRow("stored as any non-zero number") << "-1" << 1 << true << true << true;
}

void tst_ReminderWindows::soundBox()
{
    QFETCH(QString, stored);
    QFETCH(int, current);
    QFETCH(bool, ticked);
    QFETCH(bool, enabled);
    QFETCH(bool, currentAfter);
    // An empty string in the row means that no key is written at all, which is a different case
    // from a stored 0.
    writeStore(stored.isEmpty() ? QMap<QString, QString> {}
                                : QMap<QString, QString> { { "Options/PlaySound", stored } });
    frmMain::instance();

    for (const Window& window : { alertWindow(), customWindow() }) {
        // Set anew for each window, because showing the first one may have switched the current
        // setting off.
        globals::Current.PlaySound = HeldValue::fromNumber(qint16(current));
        globals::Current.WAVname = QStringLiteral("/sounds/bell.wav");
        m_played.clear();
        bool seenTicked = false;
        bool seenEnabled = false;
        whenModal(window.dialog, [&] {
            seenTicked = window.chkSound->isChecked();
            seenEnabled = window.chkSound->isEnabled();
            window.leaveButton->click();
        });
        window.open();
        QVERIFY2(seenTicked == ticked, qPrintable(window.name));
        QVERIFY2(seenEnabled == enabled, qPrintable(window.name));
        QVERIFY2(CurrentSettings::flagOn(globals::Current.PlaySound, Catalogue::PlaySound)
                == currentAfter,
            qPrintable(window.name));
        // existing() gives the alert that alertWindow created, so the comparison is true in the
        // alert's turn only; the dialog must play nothing even with the box ticked.
        const bool plays = window.dialog == frmAlarm::existing() && ticked;
        QVERIFY2(m_played == (plays ? QStringList { "/sounds/bell.wav" } : QStringList {}),
            qPrintable(window.name + ": played " + m_played.join(u',')));
    }
    // The reminder windows only switch the sound for this run; they never store it.
    QSettings settings = programSettings();
    // A missing key reads back as an empty string, so the one comparison also covers the row
    // without a key.
    QCOMPARE(settings.value(QStringLiteral("Options/PlaySound")).toString(), stored);
}

void tst_ReminderWindows::customFirstShowing()
{
    frmMain& clock = frmMain::instance();
    frmAlarmCustom& custom = frmAlarmCustom::instance();
    // The fields are expected to be empty, so the locals start with another text; a callback that
    // never ran then fails the comparison.
    QString hours = "unseen", minutes = "unseen", message;
    QWidget* focus = nullptr;
    whenModal(&custom, [&] {
        hours = control<QLineEdit>(custom, "txtHour")->text();
        minutes = control<QLineEdit>(custom, "txtMinute")->text();
        message = control<QPlainTextEdit>(custom, "txtMessage")->toPlainText();
        focus = focused();
        pressKey(Qt::Key_Escape);
    });
    menuEntry(clock, "mnuReminderCustom")->trigger();
    QCOMPARE(hours, QString());
    QCOMPARE(minutes, QString());
    // With both fields empty the focus starts in the minutes, ready for typing.
    QCOMPARE(focus, control<QLineEdit>(custom, "txtMinute"));
    QCOMPARE(message, QStringLiteral("Hey, time's up!\n"));
    QVERIFY(!reminder().isArmed());
    QCOMPARE(custom.parentWidget(), &clock);
}

void tst_ReminderWindows::customPresets_data()
{
    // Object name of the menu action, used to find it; the row's name is the label.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("armed");

    QTest::newRow("&5 minutes...") << "mnuReminder5" << false << "5" << 5;
    QTest::newRow("1&0 minutes...") << "mnuReminder10" << false << "10" << 10;
    QTest::newRow("&15 minutes...") << "mnuReminder15" << false << "15" << 15;
    QTest::newRow("&30 minutes...") << "mnuReminder30" << false << "30" << 30;
    // The hour entry fills the hours field with 1 and not the minutes field with 60, yet arms the
    // same 60 minutes.
    QTest::newRow("1 &hour...") << "mnuReminder1h" << true << "1" << 60;
}

// Each preset twice: the second time the spin control already holds the value, and OK has
// emptied the field since.
void tst_ReminderWindows::customPresets()
{
    QFETCH(QString, entry);
    QFETCH(bool, hours);
    QFETCH(QString, shown);
    QFETCH(int, armed);
    frmMain& clock = frmMain::instance();
    QAction* action = clock.menu()->findChild<QAction*>(entry);
    QVERIFY(action);

    for (int round = 1; round <= 2; ++round) {
        frmAlarmCustom& custom = frmAlarmCustom::instance();
        // The first round's OK armed the reminder, so without the reset the second round could
        // pass on old state.
        reminder().resetForTest();
        QString preset, other = "unseen";
        QWidget* focus = nullptr;
        bool came = false;
        whenModal(
            &custom,
            [&] {
                preset = (hours ? control<QLineEdit>(custom, "txtHour")
                                : control<QLineEdit>(custom, "txtMinute"))
                             ->text();
                other = (hours ? control<QLineEdit>(custom, "txtMinute")
                               : control<QLineEdit>(custom, "txtHour"))
                            ->text();
                focus = focused();
                // Enter goes to the focused OK button, so a preset can be confirmed with one key
                // and no editing.
                pressKey(Qt::Key_Return);
            },
            &came);
        action->trigger();
        QVERIFY(came);
        QCOMPARE(preset, shown);
        QCOMPARE(other, QString());
        QCOMPARE(focus, control<QPushButton>(custom, "btnOK"));
        QVERIFY(reminder().isArmed());
        // Asks whether the dot would show if the clock were showing, so the check does not depend
        // on the clock window itself being visible.
        QVERIFY(reminderDot(clock)->isVisibleTo(&clock));
        QCOMPARE(reminder().ReminderInterval(), armed);
        QCOMPARE(reminder().ReminderMessage(), QStringLiteral("Hey, time's up!\n"));
        QCOMPARE(control<QLineEdit>(custom, "txtHour")->text(), QString());
        QCOMPARE(control<QLineEdit>(custom, "txtMinute")->text(), QString());
    }
}

void tst_ReminderWindows::customLeaveWithoutArming_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("window manager close") << "close";
}

void tst_ReminderWindows::customLeaveWithoutArming()
{
    QFETCH(QString, way);
    frmMain& clock = frmMain::instance();
    frmAlarmCustom& custom = frmAlarmCustom::instance();
    // A reminder is already running when the dialog opens, with three of its ten minutes gone.
    // Leaving the dialog must not touch it, and the elapsed count would reveal a restart even with
    // the same interval.
    QVERIFY(reminder().SetAlarm(10, QStringLiteral("armed before")));
    advanceMinutes(3);

    whenModal(&custom, [&] {
        // Together with the preset 5 this makes 125 minutes, so an accidental arming would show up
        // in the interval.
        control<QLineEdit>(custom, "txtHour")->setText(QStringLiteral("2"));
        control<QPlainTextEdit>(custom, "txtMessage")->setPlainText(QStringLiteral("edited"));
        if (way == QLatin1String("esc"))
            pressKey(Qt::Key_Escape);
        else if (way == QLatin1String("cancel"))
            QTest::mouseClick(control<QPushButton>(custom, "btnCancel"), Qt::LeftButton);
        else
            custom.close();
    });
    menuEntry(clock, "mnuReminder5")->trigger();
    QVERIFY(!custom.isVisible());
    QVERIFY(reminder().isArmed());
    QCOMPARE(reminder().ReminderInterval(), 10);
    QCOMPARE(reminder().ReminderElapsed(), qint16(3));
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("armed before"));

    // The second showing tells the two kinds of content apart: hours and minutes are emptied on
    // leaving, while the edited message stays although nothing was armed.
    QString hours = "unseen", minutes = "unseen", message;
    whenModal(&custom, [&] {
        hours = control<QLineEdit>(custom, "txtHour")->text();
        minutes = control<QLineEdit>(custom, "txtMinute")->text();
        message = control<QPlainTextEdit>(custom, "txtMessage")->toPlainText();
        control<QPushButton>(custom, "btnCancel")->click();
    });
    menuEntry(clock, "mnuReminderCustom")->trigger();
    QCOMPARE(hours, QString());
    QCOMPARE(minutes, QString());
    QCOMPARE(message, QStringLiteral("edited"));
}

// Enter in the message field presses OK; Ctrl+Enter is a line break. The alert shows the
// message line for line, and the dialog keeps it for its next showing.
void tst_ReminderWindows::customMessageReachesAlert()
{
    frmMain& clock = frmMain::instance();
    frmAlarmCustom& custom = frmAlarmCustom::instance();
    QWidget* typedInto = nullptr;
    whenModal(&custom, [&] {
        QTest::keyClicks(focused(), QStringLiteral("1")); // minutes, where the focus is
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        pressKey(Qt::Key_Tab, Qt::ShiftModifier); // back over hours to the message
        typedInto = focused();
        // Gives the message field its turn to select its text after the focus change, so the
        // typing below replaces the preset message.
        QApplication::processEvents();
        QTest::keyClicks(focused(), QStringLiteral("Call Bob"));
        pressKey(Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(focused(), QStringLiteral("now"));
        // The keypad's Enter with Ctrl is a line break too and leaves a trailing newline; the
        // plain Return after it presses OK and adds nothing.
        pressKey(Qt::Key_Enter, Qt::ControlModifier);
        pressKey(Qt::Key_Return);
    });
    menuEntry(clock, "mnuReminderCustom")->trigger();
    QCOMPARE(typedInto, control<QPlainTextEdit>(custom, "txtMessage"));
    QVERIFY(!custom.isVisible());
    // The 1 typed into the minutes before the detour through the message is still there when OK is
    // pressed.
    QCOMPARE(reminder().ReminderInterval(), 1);
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("Call Bob\nnow\n"));

    frmAlarm& alert = frmAlarm::instance();
    QString shown;
    bool came = false;
    whenModal(
        &alert,
        [&] {
            shown = control<QPlainTextEdit>(alert, "txtMessage")->toPlainText();
            control<QPushButton>(alert, "btnOK")->click();
        },
        &came);
    // The interval is one minute, so the alert opens and is closed inside this call.
    advanceMinutes(1);
    QVERIFY(came);
    QCOMPARE(shown, QStringLiteral("Call Bob\nnow\n"));
    QCOMPARE(control<QPlainTextEdit>(custom, "txtMessage")->toPlainText(),
        QStringLiteral("Call Bob\nnow\n"));
}

void tst_ReminderWindows::alertEveryShowing()
{
    frmMain::instance();
    frmAlarm& alert = frmAlarm::instance();
    struct Seen {
        QString message, hours, minutes;
        QWidget* focus = nullptr;
        bool onTop = false;
    };
    // Both are filled inside the callbacks: once the alert has closed, its fields and the focus no
    // longer tell what it showed on opening.
    Seen first, second;

    setReminderMessage(QStringLiteral("first"));
    whenModal(&alert, [&] {
        first = { control<QPlainTextEdit>(alert, "txtMessage")->toPlainText(),
            control<QLineEdit>(alert, "txtHour")->text(),
            control<QLineEdit>(alert, "txtMinute")->text(), focused(),
            alert.windowFlags().testFlag(Qt::WindowStaysOnTopHint) };
        // Leaves altered fields behind on purpose, hours 3 and minutes empty, so the second
        // showing proves that the defaults are set at each opening and not just once.
        control<QLineEdit>(alert, "txtHour")->setText(QStringLiteral("3"));
        control<QLineEdit>(alert, "txtMinute")->clear();
        fakeBootMs += 1000; // past the moment the alert takes no keys
        pressKey(Qt::Key_Return);
    });
    alert.showModal();
    QVERIFY(!alert.isVisible());
    // OK dismisses the alert without arming, whatever the interval fields hold.
    QVERIFY(!reminder().isArmed());
    QCOMPARE(first.message, QStringLiteral("first"));
    QCOMPARE(first.hours, QString());
    QCOMPARE(first.minutes, QStringLiteral("5"));
    QCOMPARE(first.focus, control<QPushButton>(alert, "btnOK"));
    QVERIFY(first.onTop);

    setReminderMessage(QStringLiteral("second"));
    whenModal(&alert, [&] {
        second = { control<QPlainTextEdit>(alert, "txtMessage")->toPlainText(),
            control<QLineEdit>(alert, "txtHour")->text(),
            control<QLineEdit>(alert, "txtMinute")->text(), focused(),
            alert.windowFlags().testFlag(Qt::WindowStaysOnTopHint) };
        control<QPushButton>(alert, "btnOK")->click();
    });
    alert.showModal();
    QCOMPARE(second.message, QStringLiteral("second"));
    QCOMPARE(second.hours, QString());
    QCOMPARE(second.minutes, QStringLiteral("5"));
}

// The whole road: due, alert, SNOOZE with the defaults, due again five minutes later.
void tst_ReminderWindows::alertSnoozeRearmsWithSameMessage()
{
    frmMain::instance();
    frmAlarm& alert = frmAlarm::instance();
    // The trailing line break is part of the check: it must survive the alert and the new arming
    // unchanged.
    QVERIFY(reminder().SetAlarm(1, QStringLiteral("Stand up\n")));

    bool came = false;
    whenModal(
        &alert,
        [&] { QTest::mouseClick(control<QPushButton>(alert, "btnSnooze"), Qt::LeftButton); },
        &came);
    advanceMinutes(1);
    QVERIFY(came);
    QVERIFY(reminder().isArmed());
    // The fields were left alone, so the interval is the default 5 in the minutes with empty
    // hours.
    QCOMPARE(reminder().ReminderInterval(), 5);
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("Stand up\n"));

    QString shown;
    // Must be cleared before the second wait, or the flag from the first alert would make the
    // check after four minutes fail.
    came = false;
    whenModal(
        &alert,
        [&] {
            shown = control<QPlainTextEdit>(alert, "txtMessage")->toPlainText();
            control<QPushButton>(alert, "btnOK")->click();
        },
        &came);
    advanceMinutes(4);
    QVERIFY(!came);
    advanceMinutes(1);
    QVERIFY(came);
    QCOMPARE(shown, QStringLiteral("Stand up\n"));
    QVERIFY(!reminder().isArmed());
}

void tst_ReminderWindows::alertTakesNoKeyInItsFirstMoment_data()
{
    QTest::addColumn<int>("afterMs"); // since the alert opened
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("closes");
    // The rows place the end of the quiet time between 0.7 s, when a key is still ignored, and 1
    // s, when it works. Mouse clicks are accepted from the start.
    QTest::newRow("Space at 0.1 s") << 100 << "Space" << false;
    QTest::newRow("Enter at 0.1 s") << 100 << "Enter" << false;
    QTest::newRow("Enter in the message at 0.1 s") << 100 << "Enter in message" << false;
    QTest::newRow("Space at 0.7 s") << 700 << "Space" << false;
    // The key went down within the quiet time, so neither its repeats nor its release may count,
    // although both come after 1 s: 100 ms to the press and 900 ms more to the repeat.
    QTest::newRow("Space held from 0.1 s, repeating at 1 s") << 100 << "held Space" << false;
    QTest::newRow("a click on OK at 0.1 s") << 100 << "click" << true;
    QTest::newRow("Enter at 1 s") << 1000 << "Enter" << true;
    QTest::newRow("Space at 1 s") << 1000 << "Space" << true;
}

// Keys typed into another program as the alert opens must not dismiss it unread.
void tst_ReminderWindows::alertTakesNoKeyInItsFirstMoment()
{
    QFETCH(int, afterMs);
    QFETCH(QString, input);
    QFETCH(bool, closes);
    frmMain::instance();
    setReminderMessage(QStringLiteral("Tea"));
    frmAlarm& alert = frmAlarm::instance();
    QPushButton* ok = control<QPushButton>(alert, "btnOK");
    bool open = false;
    bool okFocused = false;
    whenModal(&alert, [&] {
        // Shows that the keys are ignored because of the time and not because OK lacks the focus.
        okFocused = ok->hasFocus();
        // The alert has just opened and the clock moves only here, so this is exactly its age when
        // the input arrives.
        fakeBootMs += afterMs;
        if (input == "Space") {
            QTest::keyClick(ok, Qt::Key_Space);
        } else if (input == "Enter") {
            QTest::keyClick(ok, Qt::Key_Return);
        } else if (input == "Enter in message") {
            auto* message = control<QPlainTextEdit>(alert, "txtMessage");
            message->setFocus();
            QTest::keyClick(message, Qt::Key_Return);
        } else if (input == "held Space") {
            QTest::keyPress(ok, Qt::Key_Space);
            fakeBootMs += 900;
            // Built by hand, since it needs the auto-repeat flag, the last argument, which marks
            // it as a held key and not a new press.
            QKeyEvent repeat(
                QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(ok, &repeat);
            // A button acts when Space is released, so a press that had been accepted would close
            // the alert at this point.
            QTest::keyRelease(ok, Qt::Key_Space);
        } else {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        QApplication::processEvents();
        open = alert.isVisible();
        // Opened long enough now: OK leaves it.
        fakeBootMs += 1000;
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
    });
    alert.showModal();
    QVERIFY(okFocused);
    QCOMPARE(open, !closes);
}

void tst_ReminderWindows::alertEscapeAndWindowClose()
{
    frmMain::instance();
    frmAlarm& alert = frmAlarm::instance();
    // Both flags start with the value the test rejects, so a callback that never ran cannot pass.
    bool openAfterEsc = false;
    bool openAfterClose = true;
    whenModal(&alert, [&] {
        pressKey(Qt::Key_Escape);
        openAfterEsc = alert.isVisible();
        // Esc leaves the alert standing, but closing its window is obeyed, and it arms nothing and
        // raises no message box.
        alert.close();
        openAfterClose = alert.isVisible();
    });
    alert.showModal();
    QVERIFY(openAfterEsc);
    QVERIFY(!openAfterClose);
    QVERIFY(!reminder().isArmed());
    QVERIFY(m_boxes.isEmpty());
}

void tst_ReminderWindows::alertUntickedSoundSilencesTheNextAlert()
{
    writeStore({ { "Options/PlaySound", "1" }, { "Options/WAVname", "/sounds/bell.wav" } });
    frmMain::instance(); // reads both into the current settings
    frmAlarm& alert = frmAlarm::instance();

    whenModal(&alert, [&] {
        // Changes the current setting through the box itself. The sound for this showing has
        // already started, and unticking does not stop it, hence no stop is expected below.
        QTest::mouseClick(control<QCheckBox>(alert, "chkSound"), Qt::LeftButton);
        control<QPushButton>(alert, "btnOK")->click();
    });
    alert.showModal();
    QCOMPARE(m_played, QStringList { "/sounds/bell.wav" });
    QCOMPARE(m_playedUnderHourglass, QList<bool> { true });
    QCOMPARE(m_stops, 0);
    QVERIFY(!CurrentSettings::flagOn(globals::Current.PlaySound, Catalogue::PlaySound));

    bool ticked = true;
    bool enabled = false;
    whenModal(&alert, [&] {
        ticked = control<QCheckBox>(alert, "chkSound")->isChecked();
        enabled = control<QCheckBox>(alert, "chkSound")->isEnabled();
        control<QPushButton>(alert, "btnOK")->click();
    });
    alert.showModal();
    // Still the one entry from the first showing, so the second alert was silent.
    QCOMPARE(m_played.size(), 1);
    QVERIFY(!ticked);
    // The stored setting is still on, so the user can tick the box again for later alerts.
    QVERIFY(enabled);
}

// The minute timer runs on under the dialog; the alert comes on top of it, and closing the
// alert gives the dialog back with what had been typed into it.
void tst_ReminderWindows::dueWhileCustomDialogOpen()
{
    frmMain& clock = frmMain::instance();
    frmAlarmCustom& custom = frmAlarmCustom::instance();
    frmAlarm& alert = frmAlarm::instance();
    QVERIFY(reminder().SetAlarm(1, QStringLiteral("due now")));

    bool alertCame = false;
    bool dialogUnder = false;
    QString alertMessage;
    QWidget* modalAfter = nullptr;
    bool dialogOpenAfter = false;
    QString hoursAfter;
    QWidget* focusAfter = nullptr;
    bool reactivated = false;
    whenModal(&custom, [&] {
        QTest::keyClicks(control<QLineEdit>(custom, "txtHour"), QStringLiteral("2"));
        // Registered from within the dialog's own callback, because the alert opens while that
        // callback is still running.
        whenModal(
            &alert,
            [&] {
                dialogUnder = custom.isVisible();
                alertMessage = control<QPlainTextEdit>(alert, "txtMessage")->toPlainText();
                control<QPushButton>(alert, "btnOK")->click();
            },
            &alertCame);
        // Opens the alert on top of the dialog and returns after the inner callback has closed it,
        // so what follows sees the dialog as the user gets it back.
        advanceMinutes(1);
        modalAfter = QApplication::activeModalWidget();
        dialogOpenAfter = custom.isVisible();
        // Offscreen there is no window manager to hand the activation back; openbox does.
        custom.activateWindow();
        // Activation arrives as an event and not during the call, so this waits for it, for two
        // seconds at most; the focus read below is meaningful only afterwards.
        reactivated = QTest::qWaitFor([&] { return custom.isActiveWindow(); }, 2000);
        hoursAfter = control<QLineEdit>(custom, "txtHour")->text();
        focusAfter = focused();
        pressKey(Qt::Key_Escape);
    });
    menuEntry(clock, "mnuReminderCustom")->trigger();
    QVERIFY(alertCame);
    QVERIFY(dialogUnder);
    QCOMPARE(alertMessage, QStringLiteral("due now"));
    QCOMPARE(modalAfter, &custom);
    QVERIFY(dialogOpenAfter);
    QCOMPARE(hoursAfter, QStringLiteral("2"));
    QVERIFY(reactivated);
    // Back from another of the program's windows, the dialog runs its activation again: with
    // a field filled, OK has the focus.
    QCOMPARE(focusAfter, control<QPushButton>(custom, "btnOK"));
    QVERIFY(!custom.isVisible());
    // The first reminder was used up when it came due, and leaving the dialog with Esc armed no
    // new one.
    QVERIFY(!reminder().isArmed());
}

// Supplies main with a QApplication, which the widgets need. The .moc file is included because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_ReminderWindows)
#include "tst_reminderwindows.moc"
