#include "shared/settings/numbertext.h"
#include "shared/widgets/linewidget.h"
#include "support/clockcontrols.h"
#include "support/controls.h"
#include "support/currenttext.h"
#include "support/hostiletexts.h"
#include "widgets/optionsfixture.h"

#include <QDir>
#include <QLabel>
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

// The dialog as a whole: filling, Apply, OK, Cancel, Use Default, tabs, failures, activation.
using namespace ClockControls;

class tst_frmOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void okWithoutEditsStoresWhatIsShown();
    void emptyHourFieldIsRefused_data();
    void emptyHourFieldIsRefused();
    void soundWithoutNameIsRefused_data();
    void soundWithoutNameIsRefused();
    void applyThenCancel();
    void useDefaultThenCancel();
    void useDefaultThenOkStoresTheDefaultsInOrder();
    void applyActsOnTheClock_data();
    void applyActsOnTheClock();
    void lastTabSurvivesAClose();
    void colorsTabFocus_data();
    void colorsTabFocus();
    void clickingTheShownTabChangesNothing();
    void enterAndEscapeCloseNothing();
    void okWithoutAnEditKeepsWhatTheClockShows_data();
    void okWithoutAnEditKeepsWhatTheClockShows();
    void unreadableHeldFlags_data();
    void unreadableHeldFlags();
    void hostileHeldValuesOpenSanely_data();
    void hostileHeldValuesOpenSanely();
    void missingComponent_data();
    void missingComponent();
    void missingClockControlIsAMissingComponent();
    void fatalFailure_data();
    void fatalFailure();
    void unwritableStore();
    void refillOnActivation_data();
    void refillOnActivation();

private:
    // Current settings unlike the defaults in every key, held as the store's texts.
    static void holdNonDefaults();
    OptionsFixture f;
};

void tst_frmOptions::init()
{
    f.start();
}

void tst_frmOptions::cleanup()
{
    QVERIFY2(f.stop(), "a window was left open");
}

void tst_frmOptions::holdNonDefaults()
{
    CurrentSettings& s = globals::Current;
    s.ChangeColor = HeldValue::fromText(QStringLiteral("0"));
    s.Morning = QStringLiteral("7");
    s.Midday = QStringLiteral("11");
    s.Afternoon = QStringLiteral("16");
    s.Night = QStringLiteral("21");
    s.OnTop = HeldValue::fromText(QStringLiteral("1"));
    s.ShowTime = HeldValue::fromText(QStringLiteral("0"));
    s.Hour24 = HeldValue::fromText(QStringLiteral(" 1"));
    s.ShowSeconds = HeldValue::fromText(QStringLiteral("1"));
    s.PlaySound = HeldValue::fromText(QStringLiteral("1"));
    s.WAVname = QStringLiteral("/sounds/chime.wav");
    s.M2A = 1;
    s.A2M = 2;
    s.BGcolor = 3;
    s.FGcolor = 4;
    s.DotColor = 5;
    s.ThinBorder = HeldValue::fromText(QStringLiteral("1"));
}

void tst_frmOptions::okWithoutEditsStoresWhatIsShown()
{
    holdNonDefaults();
    bool applyEnabled = true, hoursEnabled = true, time24Enabled = true, soundEnabled = false;
    QString shown;
    bool hidden = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled() || d.changed();
        hoursEnabled = control<QLineEdit>(d, "txtMorning")->isEnabled();
        time24Enabled = control<QCheckBox>(d, "chk24")->isEnabled();
        soundEnabled = control<QLineEdit>(d, "txtWAVname")->isEnabled()
            && control<QPushButton>(d, "btnBrowse")->isEnabled()
            && control<QPushButton>(d, "btnPlay")->isEnabled();
        shown = QStringList { QString::number(
                                  frmOptions::boxValue(control<QCheckBox>(d, "chkAlwaysOnTop"))),
            control<QLineEdit>(d, "txtNight")->text(),
            QString::number(frmOptions::boxValue(control<QCheckBox>(d, "chk24"))),
            control<QLineEdit>(d, "txtWAVname")->text(),
            QString::number(control<ColorBox>(d, "boxDotcolor")->color()) }
                    .join(u',');
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
        hidden = !d.isVisible();
    }));
    // Filling raised the controls' handlers, and still the dialog opens unchanged.
    QVERIFY(!applyEnabled);
    QVERIFY(!hoursEnabled);
    QVERIFY(!time24Enabled);
    QVERIFY(soundEnabled);
    QCOMPARE(shown, QStringLiteral("1,21,1,/sounds/chime.wav,5"));
    QVERIFY(hidden);

    // Every option is stored: the ones held above as shown, any other at its default.
    QMap<QString, QString> expected { { "ChangeColor", "0" }, { "Morning", "7" },
        { "Midday", "11" }, { "Afternoon", "16" }, { "Night", "21" }, { "OnTop", "1" },
        { "ShowTime", "0" }, { "24hour", "1" }, { "ShowSeconds", "1" }, { "PlaySound", "1" },
        { "WAVname", "/sounds/chime.wav" }, { "M2A", "1" }, { "A2M", "2" }, { "BGcolor", "3" },
        { "FGcolor", "4" }, { "DotColor", "5" }, { "ThinBorder", "1" }, { "Splash", "0" } };
    for (const SettingKey& key : Catalogue::options) {
        if (!expected.contains(QLatin1String(key.key)))
            expected.insert(QLatin1String(key.key), key.defaultText());
    }
    QCOMPARE(f.storedOptions(), expected);
    // After Apply the flags are held as the boxes' numbers, no longer as the stored texts.
    QVERIFY(!globals::Current.Hour24.isText());
    QCOMPARE(globals::Current.Hour24.number(), 1.0);
    QVERIFY(f.messages.isEmpty());
}

void tst_frmOptions::emptyHourFieldIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byOK");
    QTest::addColumn<bool>("colouringOn");
    QTest::newRow("Morning, Apply") << "txtMorning" << false << true;
    QTest::newRow("Night, OK") << "txtNight" << true << true;
    // Disabled fields cannot be edited, but a held hour of 0, which opens empty, is still refused.
    QTest::newRow("Midday held empty, fields disabled, OK") << "txtMidday" << true << false;
}

void tst_frmOptions::emptyHourFieldIsRefused()
{
    QFETCH(QString, field);
    QFETCH(bool, byOK);
    QFETCH(bool, colouringOn);
    globals::Current.ChangeColor
        = HeldValue::fromText(colouringOn ? QStringLiteral("1") : QStringLiteral("0"));
    if (!colouringOn)
        globals::Current.Midday = QStringLiteral("0");
    SettingsStore store;
    store.write(Catalogue::Morning, QStringLiteral("9"));
    QVERIFY(store.commit());
    const QMap<QString, QString> storedBefore = f.storedKeys();
    const QString currentBefore = describeSettings(globals::Current);

    bool open = false, editKept = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        auto* edit = d.findChild<QLineEdit*>(field);
        QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        if (edit->isEnabled()) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Delete);
        }
        QTest::mouseClick(
            byOK ? control<QPushButton>(d, "btnOK") : control<QPushButton>(d, "btnApply"),
            Qt::LeftButton);
        open = d.isVisible();
        editKept = d.findChild<QLineEdit*>(field)->text().isEmpty()
            && control<QCheckBox>(d, "chkThinBorder")->isChecked()
            && control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QVERIFY(open);
    QVERIFY(editKept);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(
        f.messages[0].text, QStringLiteral("Please fill in the time boxes in the General tab"));
    QCOMPARE(f.messages[0].title, QStringLiteral("Vantor"));
    QCOMPARE(f.messages[0].icon, Platform::Icon::Exclamation);
    QCOMPARE(f.storedKeys(), storedBefore);
    QCOMPARE(describeSettings(globals::Current), currentBefore);
}

void tst_frmOptions::soundWithoutNameIsRefused_data()
{
    QTest::addColumn<bool>("byOK");
    QTest::newRow("Apply") << false;
    QTest::newRow("OK") << true;
}

void tst_frmOptions::soundWithoutNameIsRefused()
{
    QFETCH(bool, byOK);
    const QMap<QString, QString> storedBefore = f.storedKeys();
    const QString currentBefore = describeSettings(globals::Current);
    bool open = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 3);
        QTest::mouseClick(control<QCheckBox>(d, "chkSound"), Qt::LeftButton);
        QTest::mouseClick(
            byOK ? control<QPushButton>(d, "btnOK") : control<QPushButton>(d, "btnApply"),
            Qt::LeftButton);
        open = d.isVisible() && control<QCheckBox>(d, "chkSound")->isChecked()
            && control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QVERIFY(open);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].text, QStringLiteral("Please specify WAV sound to use"));
    QCOMPARE(f.messages[0].title, QStringLiteral("Vantor Options Alert"));
    QCOMPARE(f.messages[0].icon, Platform::Icon::Exclamation);
    QCOMPARE(f.storedKeys(), storedBefore);
    QCOMPARE(describeSettings(globals::Current), currentBefore);
}

void tst_frmOptions::applyThenCancel()
{
    frmMain& clock = frmMain::instance();
    const QMap<QString, QString> storedBefore = f.storedKeys();
    bool appliedInEffect = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        OptionsFixture::clickTab(d, 2);
        QTest::mouseClick(control<QCheckBox>(d, "chkShowTime"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "btnApply"), Qt::LeftButton);
        // In effect at once, while the dialog is still open.
        appliedInEffect = !borderLine(clock, 0)->isVisibleTo(&clock) && clock.height() == 72
            && !control<QPushButton>(d, "btnApply")->isEnabled() && !d.changed();
        QTest::mouseClick(control<QPushButton>(d, "btnCancel"), Qt::LeftButton);
    }));
    QVERIFY(appliedInEffect);
    QCOMPARE(globals::Current.ThinBorder.number(), 1.0);
    QCOMPARE(globals::Current.ShowTime.number(), 0.0);
    QCOMPARE(f.storedKeys(), storedBefore);

    bool reopenedApplied = false, applyEnabled = true;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        reopenedApplied = control<QCheckBox>(d, "chkThinBorder")->isChecked()
            && !control<QCheckBox>(d, "chkShowTime")->isChecked();
        applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QVERIFY(reopenedApplied);
    QVERIFY(!applyEnabled);
}

void tst_frmOptions::useDefaultThenCancel()
{
    holdNonDefaults();
    const QString currentBefore = describeSettings(globals::Current);
    const QMap<QString, QString> storedBefore = f.storedKeys();
    bool defaultsShown = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QPushButton>(d, "btnDefault"), Qt::LeftButton);
        // The handlers followed: sound off took its controls along, colouring on its fields.
        defaultsShown = control<QLineEdit>(d, "txtMorning")->text() == u"8"
            && control<QLineEdit>(d, "txtMorning")->isEnabled()
            && !control<QLineEdit>(d, "txtWAVname")->isEnabled()
            && !control<QPushButton>(d, "btnPlay")->isEnabled()
            && control<ColorBox>(d, "boxBGcolor")->color() == 16777215
            && control<QPushButton>(d, "btnApply")->isEnabled();
        QTest::mouseClick(control<QPushButton>(d, "btnCancel"), Qt::LeftButton);
    }));
    QVERIFY(defaultsShown);
    QCOMPARE(describeSettings(globals::Current), currentBefore);
    QCOMPARE(f.storedKeys(), storedBefore);

    QString reopened;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        reopened = control<QLineEdit>(d, "txtMorning")->text() + u','
            + control<QLineEdit>(d, "txtWAVname")->text() + u','
            + QString::number(control<ColorBox>(d, "boxBGcolor")->color()) + u','
            + (control<QPushButton>(d, "btnApply")->isEnabled() ? QStringLiteral("apply")
                                                                : QStringLiteral("no apply"));
    }));
    QCOMPARE(reopened, QStringLiteral("7,/sounds/chime.wav,3,no apply"));
}

void tst_frmOptions::useDefaultThenOkStoresTheDefaultsInOrder()
{
    holdNonDefaults();
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QPushButton>(d, "btnDefault"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
    }));
    // Every option once, at its default, in OK's write order (tst_settings pins that order).
    // The defaults are written out here, not taken from the catalogue the dialog reads them from.
    QList<QPair<QString, QString>> expected { { "ChangeColor", "1" }, { "Morning", "8" },
        { "Midday", "12" }, { "Afternoon", "15" }, { "Night", "20" }, { "OnTop", "0" },
        { "ShowTime", "1" }, { "24hour", "0" }, { "ShowSeconds", "0" }, { "PlaySound", "0" },
        { "WAVname", "" }, { "M2A", "0" }, { "A2M", "16777215" }, { "BGcolor", "16777215" },
        { "FGcolor", "0" }, { "DotColor", "255" }, { "ThinBorder", "0" } };
    // An option added since takes its place after these.
    for (qsizetype i = expected.size(); i < qsizetype(Catalogue::optionsWriteOrder.size()); ++i) {
        const SettingKey& key = Catalogue::optionsWriteOrder[size_t(i)];
        expected << qMakePair(QString::fromLatin1(key.key), key.defaultText());
    }
    QCOMPARE(f.writes, expected);
    QMap<QString, QString> inFile { { "Splash", "0" } };
    for (const auto& [key, text] : expected)
        inFile.insert(key, text);
    QCOMPARE(f.storedOptions(), inFile);

    bool applyEnabled = true;
    QVERIFY(OptionsFixture::whileOpen(
        [&](frmOptions& d) { applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled(); }));
    QVERIFY(!applyEnabled);
}

void tst_frmOptions::applyActsOnTheClock_data()
{
    QTest::addColumn<int>("changeColor");
    QTest::addColumn<int>("thinBorder");
    QTest::addColumn<bool>("linesVisibleBefore");
    QTest::addColumn<int>("showTime");
    QTest::addColumn<int>("onTop");
    QTest::addColumn<bool>("linesVisible");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("coloursSet");
    QTest::newRow("fixed colours at once") << 0 << 0 << true << 1 << 0 << true << 84 << true;
    QTest::newRow("time-of-day colouring sets none")
        << 1 << 0 << true << 1 << 0 << true << 84 << false;
    QTest::newRow("thin border hides the lines")
        << 1 << 1 << true << 1 << 0 << false << 84 << false;
    QTest::newRow("clear shows them again") << 1 << 0 << false << 1 << 0 << true << 84 << false;
    QTest::newRow("greyed leaves them hidden") << 1 << 2 << false << 1 << 0 << false << 84 << false;
    QTest::newRow("greyed leaves them shown") << 1 << 2 << true << 1 << 0 << true << 84 << false;
    QTest::newRow("no time row, on top") << 0 << 0 << true << 0 << 1 << true << 72 << true;
}

void tst_frmOptions::applyActsOnTheClock()
{
    QFETCH(int, changeColor);
    QFETCH(int, thinBorder);
    QFETCH(bool, linesVisibleBefore);
    QFETCH(int, showTime);
    QFETCH(int, onTop);
    QFETCH(bool, linesVisible);
    QFETCH(int, height);
    QFETCH(bool, coloursSet);
    frmMain& clock = frmMain::instance();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    for (LineWidget* line : borderLines(clock))
        line->setVisible(linesVisibleBefore);

    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        frmOptions::setBoxValue(control<QCheckBox>(d, "chkChangeColor"), changeColor);
        frmOptions::setBoxValue(control<QCheckBox>(d, "chkThinBorder"), thinBorder);
        frmOptions::setBoxValue(control<QCheckBox>(d, "chkShowTime"), showTime);
        frmOptions::setBoxValue(control<QCheckBox>(d, "chkAlwaysOnTop"), onTop);
        control<ColorBox>(d, "boxBGcolor")->setColor(255);
        control<ColorBox>(d, "boxFGcolor")->setColor(65280);
        control<ColorBox>(d, "boxDotcolor")->setColor(16711680);
        frmOptions::setBoxValue(control<QCheckBox>(d, "chk24"), 1);
        frmOptions::setBoxValue(control<QCheckBox>(d, "chkSeconds"), 1);
        // OK applies even where nothing counts as changed and Apply is disabled.
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
    }));
    // At once, not at the face's next change, which may be a minute away.
    QCOMPARE(dateLabel(clock, 3)->text(), showTime ? QStringLiteral("17:30:00") : QString());
    for (LineWidget* line : borderLines(clock))
        QCOMPARE(line->isVisible(), linesVisible);
    QCOMPARE(clock.height(), height);
    QCOMPARE(clock.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop == 1);
    // The time-of-day colours at 17:30 are never these three.
    QCOMPARE(clock.backColor() == 255, coloursSet);
    QCOMPARE(frmMain::foreColor(reminderDot(clock)) == 16711680, coloursSet);
    for (QLabel* label : dateLabels(clock))
        QCOMPARE(frmMain::foreColor(label) == 65280, coloursSet);
    clock.hide();
}

void tst_frmOptions::lastTabSurvivesAClose()
{
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 2);
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
    }));
    int tab = 0, selected = 0;
    QList<bool> pagesShown;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        tab = d.currentTab();
        selected = control<TabStrip>(d, "TabStrip1")->selectedIndex();
        for (int i = 1; i <= 4; ++i)
            pagesShown << control<QWidget>(d, QStringLiteral("frameOpt%1").arg(i))->isVisible();
    }));
    QCOMPARE(tab, 2);
    QCOMPARE(selected, 2);
    QCOMPARE(pagesShown, QList<bool>({ false, true, false, false }));
}

void tst_frmOptions::colorsTabFocus_data()
{
    QTest::addColumn<QString>("changeColor");
    QTest::addColumn<QString>("focused");
    QTest::newRow("colouring by time on") << "1"
                                          << "boxM2Acolor";
    QTest::newRow("colouring by time off") << "0"
                                           << "boxFGcolor";
}

void tst_frmOptions::colorsTabFocus()
{
    QFETCH(QString, changeColor);
    QFETCH(QString, focused);
    globals::Current.ChangeColor = HeldValue::fromText(changeColor);
    QString focus;
    QList<bool> pagesShown;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        control<QCheckBox>(d, "chkThinBorder")->setFocus();
        OptionsFixture::clickTab(d, 4);
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        for (int i = 1; i <= 4; ++i)
            pagesShown << control<QWidget>(d, QStringLiteral("frameOpt%1").arg(i))->isVisible();
    }));
    QCOMPARE(focus, focused);
    QCOMPARE(pagesShown, QList<bool>({ false, false, false, true }));
}

void tst_frmOptions::clickingTheShownTabChangesNothing()
{
    QWidget* focusAfter = nullptr;
    QLineEdit* field = nullptr;
    int tab = 0;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        field = control<QLineEdit>(d, "txtMidday");
        field->setFocus();
        OptionsFixture::clickTab(d, 1);
        focusAfter = QApplication::focusWidget();
        tab = d.currentTab();
    }));
    QCOMPARE(focusAfter, field);
    QCOMPARE(tab, 1);
}

void tst_frmOptions::enterAndEscapeCloseNothing()
{
    QList<bool> stillOpen;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        for (QWidget* focus : std::initializer_list<QWidget*> { control<QPushButton>(d, "btnOK"),
                 control<QPushButton>(d, "btnCancel"), control<QCheckBox>(d, "chkThinBorder"),
                 control<QLineEdit>(d, "txtMorning") }) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Enter);
            QTest::keyClick(focus, Qt::Key_Escape);
            stillOpen << d.isVisible();
        }
    }));
    QCOMPARE(stillOpen, QList<bool>({ true, true, true, true }));
    QVERIFY(f.writes.isEmpty());
}

namespace {

// What the clock makes of the key's value in `s`.
QString clockReading(const CurrentSettings& s, const SettingKey& key)
{
    if (const auto flag = std::get_if<HeldValue CurrentSettings::*>(&key.field))
        return CurrentSettings::flagOn(s.**flag, key) ? QStringLiteral("on")
                                                      : QStringLiteral("off");
    if (const auto colour = std::get_if<qint32 CurrentSettings::*>(&key.field))
        return QString::number(s.**colour);
    const QString text = s.**std::get_if<QString CurrentSettings::*>(&key.field);
    return key.encoding == Encoding::Hour ? QString::number(CurrentSettings::hourValue(text, key))
                                          : text;
}

} // namespace

void tst_frmOptions::okWithoutAnEditKeepsWhatTheClockShows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reading"); // what the clock makes of it, before and after OK
    QTest::newRow("hours as a list") << "Morning"
                                     << "1, 2"
                                     << "8";
    QTest::newRow("hours above 24") << "Night"
                                    << "30"
                                    << "20";
    QTest::newRow("hours empty") << "Midday"
                                 << ""
                                 << "12";
    QTest::newRow("hours with blanks") << "Afternoon"
                                       << " 16 "
                                       << "16";
    QTest::newRow("hours negative") << "Afternoon"
                                    << "-2"
                                    << "-2";
    QTest::newRow("flag far beyond 2") << "ShowSeconds"
                                       << "1e308"
                                       << "on";
    QTest::newRow("flag -1") << "24hour"
                             << "-1"
                             << "on";
    QTest::newRow("flag a fraction") << "ThinBorder"
                                     << "0.4"
                                     << "on";
    QTest::newRow("flag greyed") << "ShowSeconds"
                                 << "2"
                                 << "on";
    QTest::newRow("flag letters, default on") << "ShowTime"
                                              << "yes"
                                              << "on";
    QTest::newRow("flag letters, default off") << "OnTop"
                                               << "yes"
                                               << "off";
    QTest::newRow("colour beyond 32 bits") << "FGcolor"
                                           << "1e10"
                                           << "0";
    QTest::newRow("colour letters") << "BGcolor"
                                    << "white"
                                    << "16777215";
}

// The clock and the dialog read a stored value one way: opening the dialog and pressing OK
// without an edit changes nothing the clock shows, however an outside edit left the store.
void tst_frmOptions::okWithoutAnEditKeepsWhatTheClockShows()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, reading);
    const auto entry = std::find_if(Catalogue::options.cbegin(), Catalogue::options.cend(),
        [&](const SettingKey& k) { return key == QLatin1String(k.key); });
    QVERIFY(entry != Catalogue::options.cend());
    TestSettings::set(QStringLiteral("Options"), key, stored);
    globals::readOptions(SettingsStore());
    QCOMPARE(clockReading(globals::Current, *entry), reading);

    bool closed = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
        closed = !d.isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(clockReading(globals::Current, *entry), reading);
    // And so does the next start, from what OK stored.
    CurrentSettings restarted;
    Catalogue::load(restarted, *entry, TestSettings::value(QStringLiteral("Options"), key));
    QCOMPARE(clockReading(restarted, *entry), reading);
}

void tst_frmOptions::unreadableHeldFlags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before"); // held at the first opening
    QTest::addColumn<QString>("held"); // held at the second
    QTest::addColumn<int>("boxValue"); // the box at the second opening
    QTest::addColumn<bool>("onTopDeleted");
    QTest::newRow("OnTop letters: clear, key deleted") << "OnTop"
                                                       << "1"
                                                       << "abc" << 0 << true;
    QTest::newRow("OnTop empty: clear, key deleted") << "OnTop"
                                                     << "1"
                                                     << "" << 0 << true;
    QTest::newRow("OnTop 5: on, checked") << "OnTop"
                                          << "0"
                                          << "5" << 1 << false;
    QTest::newRow("OnTop -1: on, checked") << "OnTop"
                                           << "0"
                                           << "-1" << 1 << false;
    QTest::newRow("OnTop too large: on, checked") << "OnTop"
                                                  << "0"
                                                  << "1e308" << 1 << false;
    QTest::newRow("OnTop 0.5 is not 0: checked") << "OnTop"
                                                 << "0"
                                                 << "0.5" << 1 << false;
    QTest::newRow("OnTop 1.5 rounds to greyed 2") << "OnTop"
                                                  << "0"
                                                  << "1.5" << 2 << false;
    QTest::newRow("OnTop blanks around 1") << "OnTop"
                                           << "0"
                                           << " 1 " << 1 << false;
    // Letters read as the key's default, for the dialog as for the clock.
    QTest::newRow("ShowTime letters: the default, checked") << "ShowTime"
                                                            << "0"
                                                            << "abc" << 1 << false;
    QTest::newRow("ThinBorder letters: the default, clear") << "ThinBorder"
                                                            << "1"
                                                            << "x" << 0 << false;
    QTest::newRow("ChangeColor letters: the default, with its enabling") << "ChangeColor"
                                                                         << "0"
                                                                         << "abc" << 1 << false;
    QTest::newRow("PlaySound letters: the default, with the sound controls") << "PlaySound"
                                                                             << "1"
                                                                             << "?" << 0 << false;
}

void tst_frmOptions::unreadableHeldFlags()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, held);
    QFETCH(int, boxValue);
    QFETCH(bool, onTopDeleted);
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("OnTop"),
        key == u"OnTop" ? held : QStringLiteral("0"));
    auto hold = [&key](const QString& text) {
        CurrentSettings& s = globals::Current;
        HeldValue* flag = key == u"OnTop" ? &s.OnTop
            : key == u"ShowTime"          ? &s.ShowTime
            : key == u"ThinBorder"        ? &s.ThinBorder
            : key == u"ChangeColor"       ? &s.ChangeColor
                                          : &s.PlaySound;
        *flag = HeldValue::fromText(text);
    };
    auto box = [&key](frmOptions& d) {
        return key == u"OnTop"      ? control<QCheckBox>(d, "chkAlwaysOnTop")
            : key == u"ShowTime"    ? control<QCheckBox>(d, "chkShowTime")
            : key == u"ThinBorder"  ? control<QCheckBox>(d, "chkThinBorder")
            : key == u"ChangeColor" ? control<QCheckBox>(d, "chkChangeColor")
                                    : control<QCheckBox>(d, "chkSound");
    };
    // The wav name makes the sound controls' state tell which step set it.
    globals::Current.WAVname = QStringLiteral("/sounds/chime.wav");
    hold(before);
    QVERIFY(OptionsFixture::whileOpen([](frmOptions&) {}));

    hold(held);
    globals::Current.Morning = QStringLiteral("6");
    globals::Current.DotColor = 4242;
    int value = -1;
    bool laterStepsRan = false, applyEnabled = true, enablingMatches = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        value = frmOptions::boxValue(box(d));
        laterStepsRan = control<QLineEdit>(d, "txtMorning")->text() == u"6"
            && control<ColorBox>(d, "boxDotcolor")->color() == 4242;
        applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled();
        enablingMatches = control<QLineEdit>(d, "txtMorning")->isEnabled()
                == control<QCheckBox>(d, "chkChangeColor")->isChecked()
            && control<QLineEdit>(d, "txtWAVname")->isEnabled()
                == control<QCheckBox>(d, "chkSound")->isChecked();
    }));
    QCOMPARE(value, boxValue);
    // One reading: the box is on exactly where the clock takes the flag as on.
    const SettingKey& setting = key == u"OnTop" ? Catalogue::OnTop
        : key == u"ShowTime"                    ? Catalogue::ShowTime
        : key == u"ThinBorder"                  ? Catalogue::ThinBorder
        : key == u"ChangeColor"                 ? Catalogue::ChangeColor
                                                : Catalogue::PlaySound;
    QCOMPARE(value != 0, CurrentSettings::flagOn(HeldValue::fromText(held), setting));
    QVERIFY(laterStepsRan);
    QVERIFY(!applyEnabled);
    QVERIFY(enablingMatches);
    QCOMPARE(
        !TestSettings::contains(QStringLiteral("Options"), QStringLiteral("OnTop")), onTopDeleted);
    if (key == u"OnTop") {
        // The held value stays until the next Apply replaces it.
        QVERIFY(globals::Current.OnTop.isText());
        QCOMPARE(globals::Current.OnTop.text(), held);
    }
}

void tst_frmOptions::hostileHeldValuesOpenSanely_data()
{
    addHostileTextRows();
}

// Whatever an outside edit left in the store, the dialog opens, and Use Default with OK repairs it.
void tst_frmOptions::hostileHeldValuesOpenSanely()
{
    QFETCH(QString, text);
    CurrentSettings& s = globals::Current;
    for (HeldValue* flag : { &s.ChangeColor, &s.OnTop, &s.ShowTime, &s.Hour24, &s.ShowSeconds,
             &s.PlaySound, &s.ThinBorder })
        *flag = HeldValue::fromText(text);
    for (QString* hour : { &s.Morning, &s.Midday, &s.Afternoon, &s.Night })
        *hour = text;
    s.WAVname = text;
    bool applyEnabled = true, hoursSettled = false, closed = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled();
        const std::array<QLabel*, 4> captions = controls<QLabel, 4>(d, "lblChColor");
        hoursSettled = std::all_of(captions.cbegin(), captions.cend(), [](QLabel* label) {
            const QString hour = static_cast<QLineEdit*>(label->buddy())->text();
            return hour.isEmpty() || leadingNumber(hour) <= 24;
        });
        QTest::mouseClick(control<QPushButton>(d, "btnDefault"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
        closed = !d.isVisible();
    }));
    QVERIFY(!applyEnabled);
    QVERIFY(hoursSettled);
    QVERIFY(closed);
    QCOMPARE(f.storedOptions().value(QStringLiteral("Morning")), QStringLiteral("8"));
    QCOMPARE(f.storedOptions().value(QStringLiteral("OnTop")), QStringLiteral("0"));
    QCOMPARE(globals::Current.WAVname, QString());
}

void tst_frmOptions::missingComponent_data()
{
    QTest::addColumn<bool>("byOK");
    QTest::newRow("Apply") << false;
    QTest::newRow("OK goes on to store and close") << true;
}

void tst_frmOptions::missingComponent()
{
    QFETCH(bool, byOK);
    f.guard->seams().applyFailure = [](ApplyStep step) {
        if (step == ApplyStep::CopyColours)
            throw frmOptions::ComponentMissing("test");
    };
    bool open = false, changedKept = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        control<QLineEdit>(d, "txtNight")->setFocus();
        QTest::keyClicks(control<QLineEdit>(d, "txtNight"), QStringLiteral("22"));
        control<ColorBox>(d, "boxDotcolor")->setColor(77);
        QTest::mouseClick(
            byOK ? control<QPushButton>(d, "btnOK") : control<QPushButton>(d, "btnApply"),
            Qt::LeftButton);
        open = d.isVisible();
        changedKept = d.changed() && control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].title, QStringLiteral("Vantor is missing its component(s)"));
    QCOMPARE(f.messages[0].text,
        QStringLiteral("Vantor can't find one or more of its OCX files.\n"
                       "Please see Vantor Homepage (in About box) for more information."));
    QCOMPARE(f.messages[0].icon, Platform::Icon::Critical);
    // What was copied before the failure stays; what came after it was never copied.
    QCOMPARE(globals::Current.Night, QStringLiteral("22"));
    QCOMPARE(globals::Current.DotColor, 255);
    QCOMPARE(f.programEnds, 0);
    QCOMPARE(open, !byOK);
    QCOMPARE(changedKept, true);
    QCOMPARE(
        f.storedOptions().value(QStringLiteral("Night")), byOK ? QStringLiteral("22") : QString());
    QCOMPARE(f.storedOptions().value(QStringLiteral("DotColor")),
        byOK ? QStringLiteral("77") : QString());
}

// A failure in the clock's part of Apply is reported as for the dialog's own part, and the
// clock's steps before it have acted.
void tst_frmOptions::missingClockControlIsAMissingComponent()
{
    globals::Current.ChangeColor = HeldValue::fromText(QStringLiteral("0"));
    frmMain& clock = frmMain::instance();
    f.guard->seams().applyFailure = [](ApplyStep step) {
        if (step == ApplyStep::Colours)
            throw frmOptions::ComponentMissing("test");
    };
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        control<ColorBox>(d, "boxDotcolor")->setColor(77);
        QTest::mouseClick(control<QPushButton>(d, "btnApply"), Qt::LeftButton);
    }));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].title, QStringLiteral("Vantor is missing its component(s)"));
    // The steps before the colours have acted; the dot's colour has not.
    QVERIFY(!clock.findChild<QWidget*>(QStringLiteral("lineBorder0"))->isVisibleTo(&clock));
    QVERIFY(frmMain::foreColor(clock.findChild<QLabel*>(QStringLiteral("lblAlarm"))) != 77);
    QCOMPARE(f.programEnds, 0);
}

void tst_frmOptions::fatalFailure_data()
{
    QTest::addColumn<int>("kind"); // 0 a numbered failure, 1 out of memory, 2 any other exception
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("byOK");
    QTest::addColumn<QString>("numberText");
    QTest::newRow("type mismatch shows two blanks") << 0 << 13 << false << " 13";
    QTest::newRow("negative number has no blank") << 0 << -5 << false << "-5";
    QTest::newRow("out of memory, under OK") << 1 << 0 << true << " 7";
    QTest::newRow("any other failure, under OK") << 2 << 0 << true << " 51";
}

void tst_frmOptions::fatalFailure()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(bool, byOK);
    QFETCH(QString, numberText);
    f.guard->seams().applyFailure = [kind, number](ApplyStep step) {
        if (step != ApplyStep::Height)
            return;
        if (kind == 0)
            throw frmOptions::Failure(number, "test");
        if (kind == 1)
            throw std::bad_alloc();
        throw std::runtime_error("test");
    };
    bool stillShown = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        QTest::mouseClick(
            byOK ? control<QPushButton>(d, "btnOK") : control<QPushButton>(d, "btnApply"),
            Qt::LeftButton);
        stillShown = d.isVisible();
    }));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].title, QStringLiteral("Vantor fatal error"));
    QCOMPARE(f.messages[0].text,
        QStringLiteral("Unexpected error number: ") + numberText
            + QStringLiteral(
                "\nPlease report it and explain what you have done that might caused the error."));
    QCOMPARE(f.messages[0].icon, Platform::Icon::Critical);
    QCOMPARE(f.programEnds, 1);
    // The position is stored, and nothing else: not the options, even under OK.
    QVERIFY(TestSettings::contains(QStringLiteral("Position"), QStringLiteral("Top")));
    QVERIFY(TestSettings::contains(QStringLiteral("Position"), QStringLiteral("Left")));
    QCOMPARE(f.storedOptions().keys(), QStringList { QStringLiteral("Splash") });
    // The program ends from here; a dialog that OK had hidden would have run on.
    QVERIFY(stillShown);
}

void tst_frmOptions::unwritableStore()
{
#ifdef Q_OS_WIN
    QSKIP("a full registry cannot be made from a test");
#else
    // The options as an earlier OK left them.
    QVERIFY(OptionsFixture::whileOpen([](frmOptions& d) {
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
    }));
    const QString earlier = f.settings->fileText();
    QVERIFY(earlier.contains(u"ThinBorder=0"));

    // A full disk: the process may not write a file beyond a few bytes. Root is held to that too,
    // where a read-only folder would not stop it.
    rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full { 16, limit.rlim_max };
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);

    bool open = false, editsKept = false, applyEnabled = true;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        control<ColorBox>(d, "boxDotcolor")->setColor(77);
        setrlimit(RLIMIT_FSIZE, &full);
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
        setrlimit(RLIMIT_FSIZE, &limit);
        open = d.isVisible();
        editsKept = control<QCheckBox>(d, "chkThinBorder")->isChecked()
            && control<ColorBox>(d, "boxDotcolor")->color() == 77;
        applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(open);
    QVERIFY(editsKept);
    // Applied before the store failed: in effect, and Apply has nothing left to do.
    QVERIFY(!applyEnabled);
    QCOMPARE(globals::Current.ThinBorder.number(), 1.0);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].icon, Platform::Icon::Critical);
    QVERIFY2(f.messages[0].text.contains(QDir::toNativeSeparators(f.settings->filePath())),
        qPrintable(f.messages[0].text));
    QCOMPARE(f.settings->fileText(), earlier);
    const QStringList files = QDir(QFileInfo(f.settings->filePath()).path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList { QStringLiteral("Vantor.conf") });

    // With room again, OK stores and closes.
    QVERIFY(OptionsFixture::whileOpen([](frmOptions& d) {
        QTest::mouseClick(control<QPushButton>(d, "btnOK"), Qt::LeftButton);
    }));
    QCOMPARE(f.storedOptions().value(QStringLiteral("ThinBorder")), QStringLiteral("1"));
#endif
}

void tst_frmOptions::refillOnActivation_data()
{
    QTest::addColumn<QString>("visit");
    QTest::addColumn<bool>("refilled");
    QTest::newRow("another form of the program") << "form" << true;
    QTest::newRow("a window that is no form (a chooser)") << "chooser" << false;
    QTest::newRow("another program") << "program" << false;
}

void tst_frmOptions::refillOnActivation()
{
    QFETCH(QString, visit);
    QFETCH(bool, refilled);
    bool editShownBefore = false, otherWasActive = false, backActive = false;
    bool editKept = false, applyEnabled = false;
    // Shown over the dialog as the reminder alert or a chooser would be; hidden, not destroyed,
    // when it closes, as the program's windows are.
    QDialog other;
    other.setWindowTitle(QStringLiteral("other"));
    if (visit == u"form")
        Platform::markAsForm(&other);
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        QTest::mouseClick(control<QCheckBox>(d, "chkThinBorder"), Qt::LeftButton);
        editShownBefore = control<QCheckBox>(d, "chkThinBorder")->isChecked()
            && control<QPushButton>(d, "btnApply")->isEnabled();
        if (visit == u"program") {
            // What Qt does when the desktop hands the focus to another program and back.
            QApplication::setActiveWindow(nullptr);
            otherWasActive = !d.isActiveWindow();
            QApplication::setActiveWindow(&d);
        } else {
            QTimer::singleShot(0, &other, [&] {
                otherWasActive = QTest::qWaitForWindowActive(&other) && other.isActiveWindow();
                other.hide();
            });
            other.exec();
            d.activateWindow();
        }
        backActive = QTest::qWaitFor([&] { return d.isActiveWindow(); });
        editKept = control<QCheckBox>(d, "chkThinBorder")->isChecked();
        applyEnabled = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    QVERIFY(editShownBefore);
    QVERIFY(otherWasActive);
    QVERIFY(backActive);
    QCOMPARE(editKept, !refilled);
    QCOMPARE(applyEnabled, !refilled);
}

QTEST_MAIN(tst_frmOptions)
#include "tst_frmoptions.moc"
