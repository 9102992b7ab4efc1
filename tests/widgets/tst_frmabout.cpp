/*
 * Drives the About window as a user would and checks its labels, its check box, its links and its
 * colours. init() gives each test row a new settings store and routes https, http and mailto links
 * to a catcher; cleanup() drops the window, so the next frmAbout::instance() builds one from the
 * store, locale and palette then in force. Tests therefore set those up before they first ask for
 * the instance. Tests that need the window open go through showAndDo(), which runs their steps
 * inside the modal loop and then closes it.
 */
#include "about/frmabout.h"
#include "shared/platform/translations.h"
#include "shared/version.h"
#include "support/controls.h"
#include "support/modal.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Takes the links the window opens, instead of a browser.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // In the order the links were followed, duplicates included, so a test can check both order
    // and number.
    QList<QUrl> opened;
public Q_SLOTS:
    // init() registers this slot by its name as a string, so renaming it or changing its parameter
    // still compiles but the links no longer arrive here.
    void open(const QUrl& url) { opened << url; }
};

class tst_frmAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void versionText_data();
    void versionText();
    void loadFillsTheLabels();
    void creditLineIsTranslatedWhole_data();
    void creditLineIsTranslatedWhole();
    void checkBoxFollowsTheStore_data();
    void checkBoxFollowsTheStore();
    void boxWritesAtOnceAndAtOK();
    void secondShowingKeepsTheBoxAndFocusesOK();
    void escapeDoesNothing();
    void linksOpenTheirTargets();
    void linksFollowFromTheKeyboard();
    void linksReadOnTheirWindow_data();
    void linksReadOnTheirWindow();

private:
    // Shows the window modally, runs `act` inside, and presses OK if `act` left it open.
    void showAndDo(const std::function<void(frmAbout&)>& act);
    std::unique_ptr<TestSettings> m_settings;
    // One catcher serves the whole run, unlike the settings, so init() has to empty its list or a
    // test would see the links of an earlier one.
    LinkCatcher m_links;
};

void tst_frmAbout::init()
{
    // Made before any window, since a window reads its check box from the store while it is being
    // built.
    m_settings = std::make_unique<TestSettings>();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_links, "open");
    m_links.opened.clear();
}

void tst_frmAbout::cleanup()
{
    // The window goes while its test store still exists; the store is dropped last.
    frmAbout::unload();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    m_settings.reset();
}

// The steps have to be queued before showModal(), which does not return until the window is
// closed. A failed QCOMPARE inside `act` returns from `act` alone, so OK is still pressed and the
// loop ends.
void tst_frmAbout::showAndDo(const std::function<void(frmAbout&)>& act)
{
    frmAbout& about = frmAbout::instance();
    // Set once the window is seen modal; without it, a window that never came up would skip the
    // checks in `act` and the test would pass.
    bool came = false;
    Modal::whenModal(
        &about,
        [&] {
            act(about);
            if (about.isVisible())
                QTest::mouseClick(control<QPushButton>(about, "Command1"), Qt::LeftButton);
        },
        &came);
    about.showModal();
    QVERIFY2(came, "the About window did not come up modal");
}

// The separator follows the locale's decimal sign: a point for en_US, a comma for de_DE. The texts
// are literal, so a change of the version shown needs both rows changed.
void tst_frmAbout::versionText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point") << "en_US"
                           << "v1.2.5";
    QTest::newRow("comma") << "de_DE"
                           << "v1,2,5";
}

void tst_frmAbout::versionText()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The label takes no locale from the test, so the default is set before instance() builds the
    // window. init() puts en_US back before the next row.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(frmAbout::versionText(QLocale(locale)), expected);
    QCOMPARE(control<QLabel>(frmAbout::instance(), "lblVersion")->text(), expected);
}

void tst_frmAbout::loadFillsTheLabels()
{
    frmAbout& about = frmAbout::instance();
    QCOMPARE(control<QLabel>(about, "Label4")->text(), QStringLiteral("13-Jan-1998"));
    QCOMPARE(control<QLabel>(about, "Label1")->text(), QStringLiteral("Vantor"));
    QCOMPARE(control<QLabel>(about, "Label2")->text(), QStringLiteral("Go to Vantor Homepage"));
    QCOMPARE(control<QLabel>(about, "Label2")->toolTip(), frmAbout::homePageAddress());
    QVERIFY(control<QLabel>(about, "mailLabel")->toolTip().startsWith(QStringLiteral("mailto:")));
    // The address is compared with the visible text rather than spelled out, so the label and its
    // target cannot drift apart.
    QCOMPARE(control<QLabel>(about, "mailLabel")->toolTip(),
        QStringLiteral("mailto:") + control<QLabel>(about, "mailLabel")->text());
    QCOMPARE(control<QLabel>(about, "Label2")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control<QLabel>(about, "Label1")->cursor().shape(), Qt::OpenHandCursor);
    // With no default button, Enter presses OK just when OK has the focus.
    QVERIFY(!control<QPushButton>(about, "Command1")->isDefault());
}

void tst_frmAbout::creditLineIsTranslatedWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en_US") << "en_US"
                           << "by the Vantor developers";
    QTest::newRow("de_DE") << "de_DE"
                           << "von den Vantor-Entwicklern";
}

void tst_frmAbout::creditLineIsTranslatedWhole()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // Wrapped in QLatin1String to compare the characters; two plain char pointers would compare as
    // addresses.
    if (QLatin1String(Version::author) != QLatin1String(Version::ownAuthor))
        QSKIP("this build credits an author of its own (VANTOR_AUTHOR)");
    Translations::install(QLocale(locale));
    const QString seen = control<QLabel>(frmAbout::instance(), "Label3")->text();
    // English is restored before the comparison, because a failing QCOMPARE returns at once and
    // would leave the other language installed for later tests.
    Translations::install(QLocale(QStringLiteral("en_US")));
    QCOMPARE(seen, expected);
}

// In each row `afterLoad` equals `stored`: building the window must neither fill in a missing
// value nor replace one such as "abc" that it cannot read.
void tst_frmAbout::checkBoxFollowsTheStore_data()
{
    QTest::addColumn<QString>("stored"); // null: absent
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("afterLoad");
    QTest::newRow("absent") << QString() << true << QString();
    QTest::newRow("on") << "1" << true << "1";
    QTest::newRow("off, written back") << "0" << false << "0";
    QTest::newRow("not a number counts as the default") << "abc" << true << "abc";
}

void tst_frmAbout::checkBoxFollowsTheStore()
{
    QFETCH(QString, stored);
    QFETCH(bool, ticked);
    QFETCH(QString, afterLoad);
    // Tests for null, not empty: a null string means the key is never written, which is how the
    // "absent" row differs from a stored empty text.
    if (!stored.isNull())
        TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), stored);
    QCOMPARE(control<QCheckBox>(frmAbout::instance(), "chkShowAtStart")->isChecked(), ticked);
    QCOMPARE(TestSettings::value(QStringLiteral("Options"), QStringLiteral("Splash")), afterLoad);
}

// The new store has no value, so the box starts ticked and the click unticks it, giving "0". The
// second showing uses the same window, still unticked, so Space ticks it and gives "1".
void tst_frmAbout::boxWritesAtOnceAndAtOK()
{
    showAndDo([](frmAbout& about) {
        QTest::mouseClick(control<QCheckBox>(about, "chkShowAtStart"), Qt::LeftButton);
        // Written at the click, before OK.
        QCOMPARE(TestSettings::value(QStringLiteral("Options"), QStringLiteral("Splash")),
            QStringLiteral("0"));
        // Overwrites the "0" of the click, so the "0" found after closing can have come just from
        // the write at OK.
        TestSettings::set(
            QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("stale"));
    });
    // And again at OK.
    QCOMPARE(TestSettings::value(QStringLiteral("Options"), QStringLiteral("Splash")),
        QStringLiteral("0"));
    showAndDo([](frmAbout& about) {
        QTest::keyClick(control<QCheckBox>(about, "chkShowAtStart"), Qt::Key_Space);
    });
    QCOMPARE(TestSettings::value(QStringLiteral("Options"), QStringLiteral("Splash")),
        QStringLiteral("1"));
}

void tst_frmAbout::secondShowingKeepsTheBoxAndFocusesOK()
{
    showAndDo([](frmAbout& about) {
        // Moves the focus off OK before closing; otherwise the second showing could find it there
        // merely because it never left.
        control<QCheckBox>(about, "chkShowAtStart")->setFocus();
        control<QCheckBox>(about, "chkShowAtStart")->setChecked(false);
    });
    bool focusOnOK = false, stillUnticked = false;
    showAndDo([&](frmAbout& about) {
        focusOnOK = about.focusWidget() == control<QPushButton>(about, "Command1");
        stillUnticked = !control<QCheckBox>(about, "chkShowAtStart")->isChecked();
        // Enter presses OK because it holds the focus.
        QTest::keyClick(control<QPushButton>(about, "Command1"), Qt::Key_Return);
    });
    QVERIFY(focusOnOK);
    QVERIFY(stillUnticked);
    QVERIFY(!frmAbout::instance().isVisible());
}

void tst_frmAbout::escapeDoesNothing()
{
    bool openAfterEscape = false;
    showAndDo([&](frmAbout& about) {
        QTest::keyClick(&about, Qt::Key_Escape);
        // Read inside the loop, since showAndDo() closes the window right afterwards.
        openAfterEscape = about.isVisible();
    });
    QVERIFY(openAfterEscape);
}

void tst_frmAbout::linksOpenTheirTargets()
{
    showAndDo([](frmAbout& about) {
        QTest::mouseClick(control<QLabel>(about, "Label2"), Qt::LeftButton);
        QTest::mouseClick(control<QLabel>(about, "mailLabel"), Qt::LeftButton);
        QTest::mouseClick(control<QLabel>(about, "Label4"), Qt::LeftButton); // not a link
    });
    // Comparing whole lists checks the order too, and that the click on Label4 added no third
    // entry.
    QCOMPARE(m_links.opened,
        (QList<QUrl> { QUrl(frmAbout::homePageAddress()), QUrl(frmAbout::mailLink()) }));
}

// After OK and the check box, Tab reaches the two links; Enter or Space follows the one focused.
void tst_frmAbout::linksFollowFromTheKeyboard()
{
    QStringList focusSeen;
    showAndDo([&](frmAbout& about) {
        // Each name is noted before Tab moves on, so four rounds give four names starting with the
        // first focus. If the focus is lost the loop stops early, and the shorter list fails the
        // comparison below.
        for (int i = 0; i < 4 && about.focusWidget(); ++i) {
            focusSeen << about.focusWidget()->objectName();
            QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        }
        control<QLabel>(about, "Label2")->setFocus();
        QTest::keyClick(control<QLabel>(about, "Label2"), Qt::Key_Return);
        control<QLabel>(about, "mailLabel")->setFocus();
        QTest::keyClick(control<QLabel>(about, "mailLabel"), Qt::Key_Space);
        control<QPushButton>(about, "Command1")->setFocus();
    });
    QCOMPARE(focusSeen, (QStringList { "Command1", "chkShowAtStart", "Label2", "mailLabel" }));
    QCOMPARE(m_links.opened,
        (QList<QUrl> { QUrl(frmAbout::homePageAddress()), QUrl(frmAbout::mailLink()) }));
}

void tst_frmAbout::linksReadOnTheirWindow_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("link"); // the palette's link colour
    QTest::addColumn<QColor>("expected");
    const QColor blue(0, 0, 255);
    QTest::newRow("white: the design's blue") << QColor(Qt::white) << QColor(0, 0, 238) << blue;
    QTest::newRow("light grey: the design's blue")
        << QColor(239, 239, 239) << QColor(41, 128, 185) << blue;
    // Blue on this grey is 4.52:1, just enough; a shade darker it is not.
    QTest::newRow("grey, blue just reads")
        << QColor(188, 188, 188) << QColor(20, 20, 90) << QColor(0, 0, 255);
    // The luminances are about 0.497 for this grey and 0.072 for blue, so the contrast is (0.497 +
    // 0.05) / (0.072 + 0.05), about 4.48:1. Together with the row above, this pins the switch to
    // the palette's colour between 4.48:1 and 4.52:1.
    QTest::newRow("grey, blue no longer reads")
        << QColor(187, 187, 187) << QColor(20, 20, 90) << QColor(20, 20, 90);
    // Blue would have a contrast of only about 1.5:1 here, and about 2.4:1 on the black of the
    // next row.
    QTest::newRow("dark theme: the palette's link")
        << QColor(46, 51, 64) << QColor(136, 192, 208) << QColor(136, 192, 208);
    QTest::newRow("black: the palette's link")
        << QColor(Qt::black) << QColor(42, 130, 218) << QColor(42, 130, 218);
}

void tst_frmAbout::linksReadOnTheirWindow()
{
    QFETCH(QColor, window);
    QFETCH(QColor, link);
    QFETCH(QColor, expected);
    const QPalette original = QApplication::palette();
    QPalette palette = original;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Link, link);
    // Plain text becomes white or black, which no row expects of a link, so a label left in the
    // ordinary text colour fails.
    palette.setColor(
        QPalette::WindowText, QColor(window.lightness() < 128 ? Qt::white : Qt::black));

    // A link label carries its colour in its own WindowText role, so that is read here and not the
    // palette's Link role.
    const auto linkColours = [](const frmAbout& about) {
        QList<QColor> colours;
        for (const char* name : { "Label2", "mailLabel" })
            colours << control<QLabel>(about, name)->palette().color(QPalette::WindowText);
        return colours;
    };
    // Made under that theme.
    QApplication::setPalette(palette);
    QCOMPARE(linkColours(frmAbout::instance()), (QList<QColor> { expected, expected }));
    // Without this, instance() below would return the window already made under the row's theme,
    // and the change of theme would go untested.
    frmAbout::unload();
    // Made under the default theme, and the theme changes while it exists.
    QApplication::setPalette(original);
    frmAbout& about = frmAbout::instance();
    QApplication::setPalette(palette);
    // The toolkit hands a new palette to the windows from its event loop.
    QTRY_COMPARE(linkColours(about), (QList<QColor> { expected, expected }));
    // And back.
    QApplication::setPalette(original);
    // Expects the design's blue again, so the palette the test started with must have a window
    // colour light enough for blue to read on.
    QTRY_COMPARE(linkColours(about), (QList<QColor> { QColor(0, 0, 255), QColor(0, 0, 255) }));
}

// Both classes with Q_OBJECT are defined in this source, so their generated moc code has to be
// included after them for the test to link.
QTEST_MAIN(tst_frmAbout)
#include "tst_frmabout.moc"
