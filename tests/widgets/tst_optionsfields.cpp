/*
 * Exercises the editable controls of the options dialog: how hour fields correct what is typed,
 * pasted or held, how check boxes switch the controls that depend on them, and how the sound name,
 * Browse, Play and Stop behave. A test puts the settings into globals::Current before whileOpen
 * opens the dialog, operates the widgets in the callback, and compares the copied results once the
 * dialog is closed. The fixture stands in for the file chooser, the player and the beep: it hands
 * back fileAnswer and records requests, played names, stops and beeps. Settings that a test does
 * not write come from the fixture's start.
 */
#include "shared/widgets/linewidget.h"
#include "shared/widgets/updown.h"
#include "support/controls.h"
#include "widgets/optionsfixture.h"

#include <QClipboard>
#include <QLabel>
#include <QToolButton>

// The hour fields of the General page, the seven check boxes and the sound controls.
class tst_optionsFields : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Run around each data row, so the counts and answers in the fixture belong to one row.
    void init();
    void cleanup();

    void hourRule_data();
    void hourRule();
    void spinControl_data();
    void spinControl();
    void selectOnFocus_data();
    void selectOnFocus();
    void clickSelectsTheWholeText_data();
    void clickSelectsTheWholeText();
    void changeColorSwitchesTheControls();

    void eachBoxEnablesApplyEvenWhenClickedBack_data();
    void eachBoxEnablesApplyEvenWhenClickedBack();
    void greyedBoxIsLeftByTheFirstClick();
    void showTimeDisablesItsDependants();
    void soundControlsAfterFilling_data();
    void soundControlsAfterFilling();
    void soundBoxSwitchesItsControls();
    void clearingTheNameDisablesPlay();
    void browseInitialFolder_data();
    void browseInitialFolder();
    void browseOutcome_data();
    void browseOutcome();
    void playAndStop();

private:
    // One object for all tests; a test writes fileAnswer before the dialog opens and reads the
    // records after it has closed.
    OptionsFixture f;
};

void tst_optionsFields::init()
{
    f.start();
}

void tst_optionsFields::cleanup()
{
    // Reported against the row that has just run, which is the one that left the window behind.
    QVERIFY2(f.stop(), "a window was left open");
}

// Each row gives a starting hour, one way of entering text, and the text, beep count and Apply
// state that must result. A result above 24 is replaced by the field's own default with one beep;
// characters that do not belong are dropped without a beep.
void tst_optionsFields::hourRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("held"); // the held hour; "0" opens as an empty field
    QTest::addColumn<QString>("mode"); // type, paste, or nothing but the opening
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Counted over the whole life of the dialog, so a beep while the dialog fills its fields would
    // show up here too.
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("applyEnabled");
    // A typed 0 leaves the field empty, just as a held 0 opens empty. Apply is still enabled,
    // because the field was edited on the way.
    QTest::newRow("typed 0 into an empty field") << "txtMorning"
                                                 << "0"
                                                 << "type"
                                                 << "0"
                                                 << "" << 0 << true;
    // 24 is the highest hour accepted; the next row goes one above it.
    QTest::newRow("typed 24") << "txtMorning"
                              << "0"
                              << "type"
                              << "24"
                              << "24" << 0 << true;
    // The 2 is accepted, then the 5 makes 25, which is over 24: the field becomes 8 and beeps
    // once. The next three rows show that the replacement depends on the field: 12, 15 and 20.
    QTest::newRow("typed 25, Morning resets to 8") << "txtMorning"
                                                   << "0"
                                                   << "type"
                                                   << "25"
                                                   << "8" << 1 << true;
    QTest::newRow("typed 25, Midday resets to 12") << "txtMidday"
                                                   << "0"
                                                   << "type"
                                                   << "25"
                                                   << "12" << 1 << true;
    QTest::newRow("typed 25, Afternoon resets to 15") << "txtAfternoon"
                                                      << "0"
                                                      << "type"
                                                      << "25"
                                                      << "15" << 1 << true;
    QTest::newRow("typed 25, Night resets to 20") << "txtNight"
                                                  << "0"
                                                  << "type"
                                                  << "25"
                                                  << "20" << 1 << true;
    QTest::newRow("typed 24 into Night") << "txtNight"
                                         << "0"
                                         << "type"
                                         << "24"
                                         << "24" << 0 << true;
    QTest::newRow("7 then a letter") << "txtMorning"
                                     << "0"
                                     << "type"
                                     << "7a"
                                     << "7" << 0 << true;
    // The text ends as empty as it began, but the attempt counts as an edit and enables Apply.
    QTest::newRow("a letter into an empty field") << "txtMorning"
                                                  << "0"
                                                  << "type"
                                                  << "x"
                                                  << "" << 0 << true;
    // The field holds two characters, so the 3 does not get in. The refusal is silent, unlike a
    // number that is too high.
    QTest::newRow("a third character is refused") << "txtMidday"
                                                  << "0"
                                                  << "type"
                                                  << "123"
                                                  << "12" << 0 << true;
    // The focus selects the 8, so 25 replaces it and comes back as 8: the same text, changed.
    QTest::newRow("25 over 8 ends as 8, still a change") << "txtMorning"
                                                         << "8"
                                                         << "type"
                                                         << "25"
                                                         << "8" << 1 << true;
    QTest::newRow("pasted blank and 9") << "txtNight"
                                        << "0"
                                        << "paste"
                                        << " 9"
                                        << "9" << 0 << true;
    // A leading zero is removed, so the field shows 8 and not 08.
    QTest::newRow("pasted 08") << "txtNight"
                               << "0"
                               << "paste"
                               << "08"
                               << "8" << 0 << true;
    // The reset concerns values above 24; -5 is below that and stays as pasted, without a beep.
    QTest::newRow("pasted -5 keeps its sign") << "txtMorning"
                                              << "0"
                                              << "paste"
                                              << "-5"
                                              << "-5" << 0 << true;
    // Both digits arrive in one paste and the correction writes 15 into the same field, yet a
    // single beep must come out of it.
    QTest::newRow("pasted 99 beeps once") << "txtAfternoon"
                                          << "0"
                                          << "paste"
                                          << "99"
                                          << "15" << 1 << true;
    // What fits of a longer paste is inserted, and the field's rule then applies.
    QTest::newRow("pasted 123 inserts 12") << "txtMorning"
                                           << "0"
                                           << "paste"
                                           << "123"
                                           << "12" << 0 << true;
    // The focus has selected the 8, so the paste replaces it and two characters fit. Added beside
    // the 8, just one would have fitted.
    QTest::newRow("pasted 123 over 8 gives 12") << "txtMorning"
                                                << "8"
                                                << "paste"
                                                << "123"
                                                << "12" << 0 << true;
    // 34 is what fits of 345; it is over 24, so the default 8 comes back with a beep. The text
    // equals the held one, but Apply is enabled.
    QTest::newRow("pasted 345 over 8: 34, reset to 8") << "txtMorning"
                                                       << "8"
                                                       << "paste"
                                                       << "345"
                                                       << "8" << 1 << true;
    // Two characters fit, "3.", and of these the 3 remains; the selected 20 is gone.
    QTest::newRow("pasted 3.5 over 20 gives 3") << "txtNight"
                                                << "20"
                                                << "paste"
                                                << "3.5"
                                                << "3" << 0 << true;
    // What the clock cannot read as an hour the dialog shows as the clock reads it: the default.
    QTest::newRow("held 030 is above 24: opens as the default 8") << "txtMorning"
                                                                  << "030"
                                                                  << "open"
                                                                  << ""
                                                                  << "8" << 0 << false;
    // The held text is read as a number, so the exponent form 1e1 gives 10. As with the other rows
    // that just open the dialog, Apply must stay disabled: filling the fields is not an edit.
    QTest::newRow("held 1e1 opens as 10") << "txtNight"
                                          << "1e1"
                                          << "open"
                                          << ""
                                          << "10" << 0 << false;
    QTest::newRow("held letters open as the default 12") << "txtMidday"
                                                         << "abc"
                                                         << "open"
                                                         << ""
                                                         << "12" << 0 << false;
    // Held empty text is not the same as a held 0: it opens as the default 20, while the 0 of the
    // next row opens as an empty field.
    QTest::newRow("held empty opens as the default 20") << "txtNight"
                                                        << ""
                                                        << "open"
                                                        << ""
                                                        << "20" << 0 << false;
    QTest::newRow("held 0 opens empty") << "txtNight"
                                        << "0"
                                        << "open"
                                        << ""
                                        << "" << 0 << false;
}

// Opens the dialog with one held hour, enters text in the way the row asks for, and compares what
// the field made of it.
void tst_optionsFields::hourRule()
{
    QFETCH(QString, field);
    QFETCH(QString, held);
    QFETCH(QString, mode);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    QFETCH(bool, applyEnabled);
    CurrentSettings& s = globals::Current;
    // Points at the setting behind the named field. A name other than the first three selects
    // Night, so a new row needs one of the exact names.
    QString* heldText = field == u"txtMorning" ? &s.Morning
        : field == u"txtMidday"                ? &s.Midday
        : field == u"txtAfternoon"             ? &s.Afternoon
                                               : &s.Night;
    *heldText = held;
    QString text;
    bool apply = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        auto* edit = d.findChild<QLineEdit*>(field);
        // Focus selects the existing text, so the input that follows replaces it. Rows with a held
        // 8 or 20 depend on this.
        edit->setFocus();
        if (mode == u"type") {
            // Sends the characters one at a time, so the field's rule runs after each; a paste
            // brings them in together.
            QTest::keyClicks(edit, input);
        } else if (mode == u"paste") {
            // paste takes its text from the application's clipboard, which therefore has to be
            // filled first.
            QApplication::clipboard()->setText(input);
            edit->paste();
        }
        text = edit->text();
        // The button and the dialog's own changed flag must both be set. Where the row expects
        // false, one of them being clear is enough.
        apply = control<QPushButton>(d, "btnApply")->isEnabled() && d.changed();
    }));
    QCOMPARE(text, expected);
    QCOMPARE(f.beeps, beeps);
    QCOMPARE(apply, applyEnabled);
}

// The arrows move between empty and 24, with the empty field in the place of 0. At the upper end a
// click changes nothing, and so Apply stays disabled.
void tst_optionsFields::spinControl_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("applyEnabled");
    QTest::newRow("down from 1 empties the field") << "1" << false << "" << true;
    QTest::newRow("up from empty gives 1") << "0" << true << "1" << true;
    QTest::newRow("up from 23 gives 24") << "23" << true << "24" << true;
    QTest::newRow("up stops at 24") << "24" << true << "24" << false;
}

void tst_optionsFields::spinControl()
{
    QFETCH(QString, held);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    QFETCH(bool, applyEnabled);
    globals::Current.Afternoon = held;
    QString text;
    bool apply = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        // The arrows are the tool buttons inside the control and are told apart by the direction
        // they show, as they are looked up by type and not by name.
        const QList<QToolButton*> arrows
            = control<UpDown>(d, "UDAfternoon")->findChildren<QToolButton*>();
        for (QToolButton* arrow : arrows) {
            if (arrow->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow))
                QTest::mouseClick(arrow, Qt::LeftButton);
        }
        text = control<QLineEdit>(d, "txtAfternoon")->text();
        apply = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QCOMPARE(text, expected);
    QCOMPARE(apply, applyEnabled);
    // Stepping stops at 24 instead of running over it, so the correction that beeps is not
    // reached.
    QCOMPARE(f.beeps, 0);
}

void tst_optionsFields::selectOnFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tab");
    QTest::newRow("hour field") << "txtAfternoon" << 1;
    QTest::newRow("WAV name") << "txtWAVname" << 3;
}

// Gives the field the focus from code and checks that its whole text is then selected.
void tst_optionsFields::selectOnFocus()
{
    QFETCH(QString, field);
    QFETCH(int, tab);
    // The sound must be on, or the name field would be disabled and could not take the focus.
    globals::Current.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    globals::Current.WAVname = QStringLiteral("/sounds/chime.wav");
    QString selected, text;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, tab);
        auto* edit = d.findChild<QLineEdit*>(field);
        // Placing the cursor removes any earlier selection, so the one found below was made by the
        // focus.
        edit->setCursorPosition(1);
        // Not by Tab, which Qt itself answers with a selection.
        edit->setFocus(Qt::OtherFocusReason);
        selected = edit->selectedText();
        text = edit->text();
    }));
    // Without this an empty field would pass, since an empty selection equals an empty text.
    QVERIFY(!text.isEmpty());
    QCOMPARE(selected, text);
}

void tst_optionsFields::clickSelectsTheWholeText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Typed into the middle of "12" the 5 would be the third character, which is refused.
    QTest::newRow("hour field") << "txtMidday" << 1 << "5"
                                << "5";
    // A caret left in or beside abc would keep those letters around the Z; the Z alone proves that
    // they were selected.
    QTest::newRow("WAV name") << "txtWAVname" << 3 << "Z"
                              << "Z";
}

// A click into a field takes the focus as Tab does, and selects the whole text as Tab does: the
// click that brought the focus must not leave a caret instead.
void tst_optionsFields::clickSelectsTheWholeText()
{
    QFETCH(QString, field);
    QFETCH(int, tab);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    globals::Current.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    globals::Current.WAVname = QStringLiteral("abc");
    QString text;
    bool focused = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, tab);
        auto* edit = d.findChild<QLineEdit*>(field);
        // Takes the focus away from the field first, so the click is the event that brings it
        // back.
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->setFocus(Qt::TabFocusReason);
        // Clicks the middle of the field. The press that gives the focus also places a caret
        // there, and this must not undo the selection.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        // Runs the event loop briefly, so that work queued by the click is done before the typing
        // starts.
        QTest::qWait(10);
        focused = edit->hasFocus();
        // Checks the selection by its effect: typed text replaces what is selected.
        QTest::keyClicks(edit, typed);
        text = edit->text();
    }));
    QVERIFY(focused);
    QCOMPARE(text, expected);
}

// Takes a snapshot as opened, after one click on the colouring box and after a second, and
// compares each with a list built for that state. The first comparison needs the fixture to start
// with colouring on.
void tst_optionsFields::changeColorSwitchesTheControls()
{
    const QColor window = Platform::systemColor(Platform::SystemColor::Window);
    const QColor buttonFace = Platform::systemColor(Platform::SystemColor::ButtonFace);
    const QColor buttonText = Platform::systemColor(Platform::SystemColor::ButtonText);
    const QColor grayText = Platform::systemColor(Platform::SystemColor::GrayText);
    // The snapshot tells states apart by these colours. If a theme made two of them equal, its
    // words would mean nothing, so the test stops here.
    QVERIFY(window != buttonFace);
    QVERIFY(buttonText != grayText);

    // Every control that follows the box, as "enabled/colour" texts, for one state of the box.
    auto snapshot = [&](frmOptions& d) {
        // Texts are used so that a mismatch names the control and its state. Their order must
        // match the list built by expected below.
        QStringList states;
        for (QLineEdit* field :
            { control<QLineEdit>(d, "txtMorning"), control<QLineEdit>(d, "txtMidday"),
                control<QLineEdit>(d, "txtAfternoon"), control<QLineEdit>(d, "txtNight") }) {
            // Reads the Disabled group in both states: it shows which colour was set for the
            // field, whatever group Qt is drawing with at the moment.
            const QColor base = field->palette().color(QPalette::Disabled, QPalette::Base);
            states << QStringLiteral("%1 %2 %3")
                          .arg(field->objectName(), field->isEnabled() ? "on" : "off",
                              base == window           ? "window"
                                  : base == buttonFace ? "face"
                                                       : "other");
        }
        for (UpDown* upDown : { control<UpDown>(d, "UDMorning"), control<UpDown>(d, "UDMidday"),
                 control<UpDown>(d, "UDAfternoon"), control<UpDown>(d, "UDNight") })
            states << upDown->objectName()
                    + (upDown->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        for (QLabel* label : controls<QLabel, 4>(d, "lblChColor"))
            states << label->objectName()
                    + (label->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        for (LineWidget* line : { control<LineWidget>(d, "Line1"), control<LineWidget>(d, "Line2"),
                 control<LineWidget>(d, "Line3"), control<LineWidget>(d, "Line4") })
            states << line->objectName()
                    + (line->color() == buttonText      ? QStringLiteral(" text")
                            : line->color() == grayText ? QStringLiteral(" grey")
                                                        : QStringLiteral(" other"));
        // The element type is spelled out because the list mixes labels and colour boxes, from
        // which no common type could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*> { control<QLabel>(d, "Label2"),
                 control<QLabel>(d, "lblSwapAM"), control<QLabel>(d, "lblM2A"),
                 control<QLabel>(d, "lblA2M"), control<ColorBox>(d, "boxM2Acolor"),
                 control<ColorBox>(d, "boxA2Mcolor"), control<QLabel>(d, "lblSwapBGFG"),
                 control<QLabel>(d, "lblFG"), control<QLabel>(d, "lblBG"),
                 control<ColorBox>(d, "boxFGcolor"), control<ColorBox>(d, "boxBGcolor"),
                 control<ColorBox>(d, "boxDotcolor"), control<QLabel>(d, "lblDot") })
            states << w->objectName()
                    + (w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        // The hours themselves are part of the snapshot: disabling the fields must not empty or
        // reset them.
        states << control<QLineEdit>(d, "txtMorning")->text() + u','
                + control<QLineEdit>(d, "txtNight")->text();
        return states;
    };
    // Builds the list for one state of the box. yes is for controls that follow it, no for those
    // that do the opposite; with the box on, txtMorning is on and lblFG is off.
    auto expected = [](bool on) {
        const QString yes = on ? QStringLiteral("on") : QStringLiteral("off");
        const QString no = on ? QStringLiteral("off") : QStringLiteral("on");
        QStringList states;
        for (const char* name : { "txtMorning", "txtMidday", "txtAfternoon", "txtNight" })
            states
                << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), yes, on ? "window" : "face");
        for (const char* name : { "UDMorning", "UDMidday", "UDAfternoon", "UDNight", "lblChColor0",
                 "lblChColor1", "lblChColor2", "lblChColor3" })
            states << QLatin1String(name) + u' ' + yes;
        for (const char* name : { "Line1", "Line2", "Line3", "Line4" })
            states << QLatin1String(name)
                    + (on ? QStringLiteral(" text") : QStringLiteral(" grey"));
        for (const char* name :
            { "Label2", "lblSwapAM", "lblM2A", "lblA2M", "boxM2Acolor", "boxA2Mcolor" })
            states << QLatin1String(name) + u' ' + yes;
        // The Text and Background pair and its swap link are usable just while colouring is off.
        for (const char* name : { "lblSwapBGFG", "lblFG", "lblBG", "boxFGcolor", "boxBGcolor" })
            states << QLatin1String(name) + u' ' + no;
        // The Dot's box and caption do not depend on the colouring, and the two hours are the same
        // in both states.
        states << QStringLiteral("boxDotcolor on") << QStringLiteral("lblDot on")
               << QStringLiteral("7,21");
        return states;
    };

    // Neither 7 nor 21 is the default of its field (8 and 20), so a reset to the defaults would be
    // seen.
    globals::Current.Morning = QStringLiteral("7");
    globals::Current.Night = QStringLiteral("21");
    QStringList opened, cleared, checkedAgain;
    bool focusable = true;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        opened = snapshot(d);
        QTest::mouseClick(control<QCheckBox>(d, "chkChangeColor"), Qt::LeftButton);
        cleared = snapshot(d);
        // Qt gives no focus to a disabled widget, so this tests the disabling in practice and not
        // just the flag.
        control<QLineEdit>(d, "txtMorning")->setFocus();
        focusable = control<QLineEdit>(d, "txtMorning")->hasFocus();
        QTest::mouseClick(control<QCheckBox>(d, "chkChangeColor"), Qt::LeftButton);
        checkedAgain = snapshot(d);
    }));
    QCOMPARE(opened, expected(true));
    QCOMPARE(cleared, expected(false));
    QVERIFY(!focusable);
    // The second click must bring back the whole opening state, colours included.
    QCOMPARE(checkedAgain, expected(true));
}

// Seven check boxes, each with the number of the tab that has to be in front for the click.
void tst_optionsFields::eachBoxEnablesApplyEvenWhenClickedBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::newRow("chkChangeColor") << "chkChangeColor" << 1;
    QTest::newRow("chkAlwaysOnTop") << "chkAlwaysOnTop" << 1;
    QTest::newRow("chkThinBorder") << "chkThinBorder" << 1;
    QTest::newRow("chkShowTime") << "chkShowTime" << 2;
    QTest::newRow("chk24") << "chk24" << 2;
    QTest::newRow("chkSeconds") << "chkSeconds" << 2;
    QTest::newRow("chkSound") << "chkSound" << 3;
}

// Clicks a box twice, so that it ends where it began, and expects Apply all the same: an edit is
// noted when it happens, not by comparing values at the end.
void tst_optionsFields::eachBoxEnablesApplyEvenWhenClickedBack()
{
    QFETCH(QString, box);
    QFETCH(int, tab);
    // The starting values are the opposite of what is expected, so a callback that did not run
    // could not pass.
    bool before = false, after = true, applyBefore = true, applyAfter = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, tab);
        auto* check = d.findChild<QCheckBox*>(box);
        before = check->isChecked();
        // Read after the tab change, which therefore must not count as an edit either.
        applyBefore = control<QPushButton>(d, "btnApply")->isEnabled();
        QTest::mouseClick(check, Qt::LeftButton);
        QTest::mouseClick(check, Qt::LeftButton);
        after = check->isChecked();
        applyAfter = control<QPushButton>(d, "btnApply")->isEnabled() && d.changed();
    }));
    QVERIFY(!applyBefore);
    QCOMPARE(after, before);
    QVERIFY(applyAfter);
}

// Starts with the greyed value 2 and follows it through three clicks: 2 becomes 1, then 0, then 1
// again. The greyed value does not return.
void tst_optionsFields::greyedBoxIsLeftByTheFirstClick()
{
    // Only the program sets the greyed value; the user's clicks go between checked and clear.
    globals::Current.OnTop = HeldValue::fromText(QStringLiteral("2"));
    QList<int> values;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        // Taken before any click, to show that the held 2 does open as greyed.
        values << frmOptions::boxValue(control<QCheckBox>(d, "chkAlwaysOnTop"));
        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(control<QCheckBox>(d, "chkAlwaysOnTop"), Qt::LeftButton);
            values << frmOptions::boxValue(control<QCheckBox>(d, "chkAlwaysOnTop"));
        }
        // OK stores the options, so the value written can be checked as well as the one shown.
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
    }));
    QCOMPARE(values, QList<int>({ 2, 1, 0, 1 }));
    // The third click left the box checked, which is stored as 1.
    QCOMPARE(f.storedOptions().value(QStringLiteral("OnTop")), QStringLiteral("1"));
}

// Turning the time display off must disable its two dependants but keep their check marks, so that
// turning it on again restores the earlier choice.
void tst_optionsFields::showTimeDisablesItsDependants()
{
    // One dependant checked and the other clear: a handler that cleared or set both would change
    // one of them.
    globals::Current.Hour24 = HeldValue::fromText(QStringLiteral("1"));
    QList<bool> off, on;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 2);
        QTest::mouseClick(control<QCheckBox>(d, "chkShowTime"), Qt::LeftButton);
        off = { control<QCheckBox>(d, "chk24")->isEnabled(),
            control<QCheckBox>(d, "chkSeconds")->isEnabled(),
            control<QCheckBox>(d, "chk24")->isChecked(),
            control<QCheckBox>(d, "chkSeconds")->isChecked() };
        QTest::mouseClick(control<QCheckBox>(d, "chkShowTime"), Qt::LeftButton);
        on = { control<QCheckBox>(d, "chk24")->isEnabled(),
            control<QCheckBox>(d, "chkSeconds")->isEnabled(),
            control<QCheckBox>(d, "chk24")->isChecked(),
            control<QCheckBox>(d, "chkSeconds")->isChecked() };
    }));
    // Two enabled states come first, then two check marks. The marks are true and false in both
    // lists; just the enabled states differ.
    QCOMPARE(off, QList<bool>({ false, false, true, false }));
    QCOMPARE(on, QList<bool>({ true, true, true, false }));
}

// Covers the state right after opening. Here the sound setting alone decides about Play, whether
// or not there is a name; emptying the name by hand is a different case, tested further down.
void tst_optionsFields::soundControlsAfterFilling_data()
{
    QTest::addColumn<QString>("playSound");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fieldEnabled");
    QTest::addColumn<bool>("playEnabled");
    // The sound setting decides last, after the name was written.
    QTest::newRow("sound on, no name: Play usable") << "1"
                                                    << "" << true << true;
    // The name alone would allow Play, but the sound setting is applied after it and keeps the
    // button disabled.
    QTest::newRow("sound off, a name: Play not usable") << "0"
                                                        << "/sounds/chime.wav" << false << false;
    QTest::newRow("sound on, a name") << "1"
                                      << "/sounds/chime.wav" << true << true;
}

void tst_optionsFields::soundControlsAfterFilling()
{
    QFETCH(QString, playSound);
    QFETCH(QString, name);
    QFETCH(bool, fieldEnabled);
    QFETCH(bool, playEnabled);
    // The name goes in first, so that its handler has something to undo.
    globals::Current.PlaySound
        = HeldValue::fromText(playSound == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
    // Also the reverse of the row: a name where the row has none, and none where it has one.
    globals::Current.WAVname = name.isEmpty() ? QStringLiteral("/other.wav") : QString();
    // Opens and closes the dialog once with these reversed settings, so that anything surviving
    // from one opening to the next would contradict the row.
    QVERIFY(OptionsFixture::whileOpen([](frmOptions&) {}));
    globals::Current.PlaySound = HeldValue::fromText(playSound);
    globals::Current.WAVname = name;
    QList<bool> states;
    QString shown;
    // The opening that counts. Nothing is clicked: the states are those that filling alone
    // produced.
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        states = { control<QLineEdit>(d, "txtWAVname")->isEnabled(),
            control<QPushButton>(d, "btnBrowse")->isEnabled(),
            control<QPushButton>(d, "btnStop")->isEnabled(),
            control<QPushButton>(d, "btnPlay")->isEnabled() };
        shown = control<QLineEdit>(d, "txtWAVname")->text();
    }));
    QCOMPARE(shown, name);
    // Name field, Browse and Stop share one expectation; Play has its own column because the name
    // has a say in it.
    QCOMPARE(states, QList<bool>({ fieldEnabled, fieldEnabled, fieldEnabled, playEnabled }));
}

void tst_optionsFields::soundBoxSwitchesItsControls()
{
    const QColor window = Platform::systemColor(Platform::SystemColor::Window);
    const QColor buttonFace = Platform::systemColor(Platform::SystemColor::ButtonFace);
    // Four enabled states as 0 or 1, then the field's background as 1 for window, 2 for button
    // face and 0 for another colour. Sound on gives 1, 1, 1, 1, 1 and sound off 0, 0, 0, 0, 2.
    auto states = [&](frmOptions& d) {
        // Again the Disabled group, so the colour that was set is seen even while the field is
        // enabled.
        const QColor base = control<QLineEdit>(d, "txtWAVname")
                                ->palette()
                                .color(QPalette::Disabled, QPalette::Base);
        return QList<int> { control<QLineEdit>(d, "txtWAVname")->isEnabled(),
            control<QPushButton>(d, "btnBrowse")->isEnabled(),
            control<QPushButton>(d, "btnPlay")->isEnabled(),
            control<QPushButton>(d, "btnStop")->isEnabled(),
            base == window           ? 1
                : base == buttonFace ? 2
                                     : 0 };
    };
    QList<int> on, off;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 3);
        // The test relies on the fixture starting with the sound off, so that the first click
        // turns it on.
        QTest::mouseClick(control<QCheckBox>(d, "chkSound"), Qt::LeftButton);
        on = states(d);
        QTest::mouseClick(control<QCheckBox>(d, "chkSound"), Qt::LeftButton);
        off = states(d);
    }));
    QCOMPARE(on, QList<int>({ 1, 1, 1, 1, 1 }));
    QCOMPARE(off, QList<int>({ 0, 0, 0, 0, 2 }));
}

// Play follows the name while the user edits it; the sound box and Browse do not.
void tst_optionsFields::clearingTheNameDisablesPlay()
{
    globals::Current.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    globals::Current.WAVname = QStringLiteral("/sounds/chime.wav");
    bool playWhenCleared = true, playWhenTyped = false, soundStillOn = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 3);
        control<QLineEdit>(d, "txtWAVname")->setFocus();
        // The focus has selected the whole name, so a single Delete empties the field.
        QTest::keyClick(control<QLineEdit>(d, "txtWAVname"), Qt::Key_Delete);
        playWhenCleared = control<QPushButton>(d, "btnPlay")->isEnabled();
        // Shows that Play was disabled by the empty name and not by the sound being switched off.
        soundStillOn = control<QCheckBox>(d, "chkSound")->isChecked()
            && control<QPushButton>(d, "btnBrowse")->isEnabled();
        // One character is enough to make Play usable again; whether such a file exists is not
        // asked.
        QTest::keyClicks(control<QLineEdit>(d, "txtWAVname"), QStringLiteral("x"));
        playWhenTyped = control<QPushButton>(d, "btnPlay")->isEnabled();
    }));
    QVERIFY(soundStillOn);
    QVERIFY(!playWhenCleared);
    QVERIFY(playWhenTyped);
}

// The folder is cut from the text of the name, up to and including its last separator. Neither
// path has to exist for this.
void tst_optionsFields::browseInitialFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty name: the program's folder")
        << "" << QCoreApplication::applicationDirPath();
    QTest::newRow("a path: its folder") << "/sounds/chime.wav"
                                        << "/sounds/";
    // The backslash counts as a separator as well, and again it stays at the end of the folder.
    QTest::newRow("a Windows path: its folder") << "C:\\Sounds\\chime.wav"
                                                << "C:\\Sounds\\";
    // A name without a separator yields no folder; the request then carries empty text. An
    // entirely empty name is different and leads to the program's own folder.
    QTest::newRow("a bare name: the dialog's own default") << "chime.wav"
                                                           << "";
}

void tst_optionsFields::browseInitialFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    globals::Current.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    globals::Current.WAVname = name;
    // The test is about the request, so the chooser is cancelled and leaves the name alone.
    f.fileAnswer.outcome = Platform::Choice<QString>::Cancelled;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 3);
        QTest::mouseClick(control<QPushButton>(d, "btnBrowse"), Qt::LeftButton);
    }));
    // Checked before the element is read: were there no request, indexing the list below would be
    // out of range.
    QCOMPARE(f.fileRequests.size(), 1);
    QCOMPARE(f.fileRequests[0].initialFolder, folder);
    QCOMPARE(f.fileRequests[0].title, QStringLiteral("Select WAV sound for Vantor Quick Reminder"));
    QCOMPARE(f.fileRequests[0].filter, QStringLiteral("WAV Files (*.wav)"));
}

// Choosing a file is an edit even when it is the one already named. Cancelling or failing is none,
// but must not wipe out an edit made before.
void tst_optionsFields::browseOutcome_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("editFirst");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("applyEnabled");
    QTest::newRow("a file chosen")
        << int(Platform::Choice<QString>::Chosen) << false << "/new/bell.wav" << true;
    QTest::newRow("the same file chosen")
        << int(Platform::Choice<QString>::Chosen) << false << "/sounds/chime.wav" << true;
    QTest::newRow("cancelled") << int(Platform::Choice<QString>::Cancelled) << false
                               << "/sounds/chime.wav" << false;
    // Apply is already enabled by the earlier edit and has to stay so after the cancel.
    QTest::newRow("cancelled after an edit")
        << int(Platform::Choice<QString>::Cancelled) << true << "/sounds/chime.wav" << true;
    QTest::newRow("failed") << int(Platform::Choice<QString>::Failed) << false
                            << "/sounds/chime.wav" << false;
}

void tst_optionsFields::browseOutcome()
{
    QFETCH(int, outcome);
    QFETCH(bool, editFirst);
    QFETCH(QString, name);
    QFETCH(bool, applyEnabled);
    globals::Current.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    globals::Current.WAVname = QStringLiteral("/sounds/chime.wav");
    // Turns the table's int back into the enum that the fixture hands to the dialog.
    f.fileAnswer.outcome = Platform::Choice<QString>::Outcome(outcome);
    // A chooser that was cancelled or failed may still hand back a name; it must not be used.
    f.fileAnswer.value
        = outcome == Platform::Choice<QString>::Chosen ? name : QStringLiteral("/elsewhere.wav");
    QString shown;
    bool apply = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 3);
        // The edit is made on a box that has nothing to do with the sound, so it can affect Apply
        // but not the name. Its page is not in front; the click goes straight to the widget.
        if (editFirst)
            QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "btnBrowse"), Qt::LeftButton);
        shown = control<QLineEdit>(d, "txtWAVname")->text();
        apply = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QCOMPARE(f.fileRequests.size(), 1);
    // For the cancelled and failed rows this is the old name, which shows that /elsewhere.wav was
    // dropped.
    QCOMPARE(shown, name);
    QCOMPARE(apply, applyEnabled);
    // A chooser that failed is treated like a cancelled one here: no message box tells the user.
    QVERIFY(f.messages.isEmpty());
}

void tst_optionsFields::playAndStop()
{
    globals::Current.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    // No such file is needed, because the fixture records the name it is given.
    globals::Current.WAVname = QStringLiteral("/no/such.wav");
    bool apply = true;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 3);
        QTest::mouseClick(control<QPushButton>(d, "btnPlay"), Qt::LeftButton);
        // Stop is pressed straight after Play and must be usable then; it counts one stop in the
        // fixture.
        QTest::mouseClick(control<QPushButton>(d, "btnStop"), Qt::LeftButton);
        apply = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    // The name goes to the player as it stands; neither button is an edit.
    QCOMPARE(f.played, QStringList { QStringLiteral("/no/such.wav") });
    QCOMPARE(f.stops, 1);
    QVERIFY(!apply);
    QVERIFY(f.messages.isEmpty());
}

// Creates the QApplication on which the widgets, the focus and the clipboard used above depend.
QTEST_MAIN(tst_optionsFields)
#include "tst_optionsfields.moc"
