#include "about/frmabout.h"
#include "about/linklabel.h"
#include "clock/frmmain.h"
#include "options/buttonicons.h"
#include "options/colorbox.h"
#include "options/frmoptions.h"
#include "options/swapbutton.h"
#include "options/tabstrip.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"
#include "shared/reminder/quickreminder.h"
#include "shared/widgets/linewidget.h"
#include "shared/widgets/updown.h"
#include "support/testsettings.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

// What a screen reader is told about the program's own controls, asked through Qt's accessibility
// interfaces as the AT-SPI bridge asks; and the keys and colours that go with them.
class tst_accessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void colourBoxIsAButton();
    void colourBoxSaysItsColourInWords_data();
    void colourBoxSaysItsColourInWords();
    void swapArrowsAreButtons();
    void alertIsAnAlert();
    void spinArrowsAreLeftOut();
    void spinFieldsExposeTheirValue_data();
    void spinFieldsExposeTheirValue();
    void clockListsNoFrameLines();
    void linksAreLinksAndFollow();
    void ctrlKeysStepTheTabs_data();
    void ctrlKeysStepTheTabs();
    void iconsTakeTheButtonTextColour_data();
    void iconsTakeTheButtonTextColour();
    void focusedCaptionReadsOnItsPage_data();
    void focusedCaptionReadsOnItsPage();

private:
    std::unique_ptr<TestSettings> m_settings;
    QPalette m_palette;
};

void tst_accessibility::init()
{
    m_settings = std::make_unique<TestSettings>();
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
    m_palette = QApplication::palette();
}

void tst_accessibility::cleanup()
{
    QuickReminder::instance().resetForTest();
    frmAlarm::unload();
    frmAlarmCustom::unload();
    frmOptions::unload();
    frmMain::unload();
    frmAbout::unload();
    QApplication::setPalette(m_palette);
    m_settings.reset();
}

void tst_accessibility::colourBoxIsAButton()
{
    QWidget page;
    auto* box = new ColorBox(&page);
    box->setAccessibleName(QStringLiteral("Text color"));
    QSignalSpy clicks(box, &ColorBox::clicked);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Text color"));
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The press comes after the reader has its answer: the chooser it opens is modal.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 0);
    QTRY_COMPARE(clicks.size(), 1);

    // A disabled box, like a disabled button, cannot be pressed.
    box->setEnabled(false);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    QCOMPARE(clicks.size(), 1);
}

void tst_accessibility::colourBoxSaysItsColourInWords_data()
{
    QTest::addColumn<qint32>("value"); // 0x00BBGGRR
    QTest::addColumn<QString>("expected");
    QTest::newRow("red") << qint32(255) << "red 255, green 0, blue 0";
    QTest::newRow("white") << qint32(16777215) << "red 255, green 255, blue 255";
    QTest::newRow("black") << qint32(0) << "red 0, green 0, blue 0";
    // Red is the low byte: a mix shows which part is which.
    QTest::newRow("mixed") << qint32(0x00804020) << "red 32, green 64, blue 128";
    // A stored value beyond 24 bits shows its colour, as the box paints it.
    QTest::newRow("high byte set") << qint32(0x7F0000FF) << "red 255, green 0, blue 0";
}

void tst_accessibility::colourBoxSaysItsColourInWords()
{
    QFETCH(qint32, value);
    QFETCH(QString, expected);
    QWidget page;
    auto* box = new ColorBox(&page);
    box->setColor(value == 0 ? 1 : 0); // a change either way
    box->setColor(value);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(iface->text(QAccessible::Description), expected);
}

void tst_accessibility::swapArrowsAreButtons()
{
    QDialog window;
    auto* before = new QPushButton(QStringLiteral("OK"), &window);
    auto* swap = new SwapButton(&window);
    swap->setAccessibleName(QStringLiteral("Swap colors"));
    QSignalSpy clicks(swap, &SwapButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    // The arrows on screen are as they were.
    QCOMPARE(swap->text(), QStringLiteral("\u2191\u2193"));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(swap);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Swap colors"));
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks.size(), 1);

    // Reached with Tab; Space and Enter press it, other keys do not; a click does too.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), swap);
    QTest::keyClick(swap, Qt::Key_Space);
    QTest::keyClick(swap, Qt::Key_Return);
    QTest::keyClick(swap, Qt::Key_A);
    QTest::keyClick(swap, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(clicks.size(), 3);
    QTest::mouseClick(swap, Qt::LeftButton);
    QTest::mouseClick(swap, Qt::RightButton);
    QCOMPARE(clicks.size(), 4);

    // Disabled, as the pair it swaps is, it cannot be pressed.
    swap->setEnabled(false);
    QVERIFY(!iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(swap, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(clicks.size(), 4);

    // The options dialog's two swap controls are such buttons.
    frmOptions& options = frmOptions::instance();
    for (const char* name : { "lblSwapBGFG", "lblSwapAM" }) {
        auto* control = options.findChild<SwapButton*>(QLatin1String(name));
        QVERIFY2(control, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), QAccessible::Button);
    }
}

void tst_accessibility::alertIsAnAlert()
{
    QVERIFY(QuickReminder::instance().SetAlarm(5, QStringLiteral("Tea is ready")));
    frmAlarm& alert = frmAlarm::instance();
    alert.Form_Activate();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&alert);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Vantor Quick Reminder"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Tea is ready"));
    // The next alert says its own message.
    QVERIFY(QuickReminder::instance().SetAlarm(5, QStringLiteral("Call Anna\nat six")));
    alert.Form_Activate();
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Call Anna\nat six"));

    // The snooze group is named in plain words; its caption on screen stays.
    auto* group = alert.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral(" Snooze...z..z..z.. "));
    QAccessibleInterface* groupIface = QAccessible::queryAccessibleInterface(group);
    QCOMPARE(groupIface->role(), QAccessible::Grouping);
    QCOMPARE(groupIface->text(QAccessible::Name), QStringLiteral("Snooze"));
}

void tst_accessibility::spinArrowsAreLeftOut()
{
    // Every window with spin fields: nothing of the arrows is in the tree, and what holds them
    // lists its other children as before, each one once and in order.
    frmOptions& options = frmOptions::instance();
    frmAlarmCustom& custom = frmAlarmCustom::instance();
    frmAlarm& alert = frmAlarm::instance();
    int spinFields = 0;
    QStringList seen;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            QVERIFY(child);
            QCOMPARE(iface->indexOfChild(child), i);
            // Some items are parts of one widget (a tab of the tab bar) and have no object.
            if (QObject* object = child->object()) {
                QVERIFY2(!qobject_cast<UpDown*>(object) && !qobject_cast<UpDown*>(object->parent()),
                    qPrintable(object->objectName()));
                seen << object->objectName();
            }
            if (child->role() == QAccessible::SpinBox)
                ++spinFields;
            walk(child);
        }
    };
    for (QWidget* window : std::initializer_list<QWidget*> { &options, &custom, &alert })
        walk(QAccessible::queryAccessibleInterface(window));
    // Four hour fields in the options, hours and minutes in each reminder window.
    QCOMPARE(spinFields, 8);
    for (const char* name : { "txtMorning", "txtNight", "chkChangeColor", "txtHour", "txtMinute",
             "btnSnooze", "chkSound", "txtMessage" })
        QVERIFY2(seen.contains(QLatin1String(name)), name);
    // The arrows themselves are still there for the mouse.
    QCOMPARE(
        alert.findChild<UpDown*>(QStringLiteral("UpDownHour"))->findChildren<QToolButton*>().size(),
        2);
}

void tst_accessibility::spinFieldsExposeTheirValue_data()
{
    QTest::addColumn<bool>("describedBefore"); // asked about before its arrows exist
    QTest::newRow("asked about first") << true;
    QTest::newRow("arrows first") << false;
}

void tst_accessibility::spinFieldsExposeTheirValue()
{
    QFETCH(bool, describedBefore);
    QWidget page;
    auto* field = new QLineEdit(&page);
    field->setAccessibleName(QStringLiteral("Morning is"));
    field->setText(QStringLiteral("8"));
    if (describedBefore)
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->role(), QAccessible::EditableText);
    auto* upDown = new UpDown(field, 0, 24, &page);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Morning is"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 8.0);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 24);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("8"));

    // The value follows the field, whatever wrote it, and a value set from outside goes through
    // the arrows' range into the field as a typed number would.
    field->setText(QStringLiteral("0.5"));
    QCOMPARE(value->currentValue().toDouble(), 0.5);
    value->setCurrentValue(30);
    QCOMPARE(field->text(), QStringLiteral("24"));
    value->setCurrentValue(7);
    QCOMPARE(field->text(), QStringLiteral("7"));
    QCOMPARE(upDown->value(), 7);

    // A field without arrows stays a plain line edit.
    auto* plain = new QLineEdit(&page);
    QCOMPARE(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::EditableText);

    // The arrows may go before the field does: the field is then a line edit again.
    delete upDown;
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->role(), QAccessible::EditableText);
}

void tst_accessibility::clockListsNoFrameLines()
{
    frmMain& clock = frmMain::instance();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    const QList<LineWidget*> lines = clock.findChildren<LineWidget*>();
    QCOMPARE(lines.size(), 4);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&clock);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Vantor clock"));
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        QVERIFY(child);
        QVERIFY2(!qobject_cast<LineWidget*>(child->object()), "a frame line is in the tree");
        QCOMPARE(iface->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), &clock);
        names << child->object()->objectName();
    }
    QCOMPARE(names, (QStringList { "lblDate0", "lblDate1", "lblDate2", "lblDate3", "lblAlarm" }));
    for (LineWidget* line : lines)
        QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(line)), -1);

    // A bare page with lines (the options dialog's General page has four), even one described
    // before its lines came, lists only its controls.
    QWidget window;
    auto* page = new QWidget(&window);
    auto* caption = new QLabel(QStringLiteral("Morning is"), page);
    QCOMPARE(QAccessible::queryAccessibleInterface(page)->childCount(), 1);
    new LineWidget(page);
    new LineWidget(page);
    QAccessibleInterface* pageIface = QAccessible::queryAccessibleInterface(page);
    QCOMPARE(pageIface->role(), QAccessible::Client);
    QCOMPARE(pageIface->childCount(), 1);
    QCOMPARE(pageIface->child(0)->object(), caption);
    // A bare widget without lines keeps Qt's own description.
    auto* plain = new QWidget(&window);
    new QLabel(QStringLiteral("x"), plain);
    QCOMPARE(QAccessible::queryAccessibleInterface(plain)->childCount(), 1);
}

void tst_accessibility::linksAreLinksAndFollow()
{
    QDialog window;
    auto* before = new QPushButton(QStringLiteral("OK"), &window);
    auto* link = new LinkLabel(QStringLiteral("Go to Vantor Homepage"), &window);
    QSignalSpy followed(link, &LinkLabel::activated);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Go to Vantor Homepage"));
    QVERIFY(iface->state().focusable);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(followed.size(), 1);

    // Reached with Tab; Enter and Space follow it, other keys do not.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_A);
    QTest::keyClick(link, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(followed.size(), 3);
}

void tst_accessibility::ctrlKeysStepTheTabs_data()
{
    QTest::addColumn<int>("start"); // 1 for the first tab
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab") << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Tab from the last") << 4 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+PgDn") << 2 << int(Qt::Key_PageDown) << ctrl << 3;
    QTest::newRow("Ctrl+PgDn from the last") << 4 << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab") << 3 << int(Qt::Key_Backtab) << ctrlShift << 2;
    QTest::newRow("Ctrl+Shift+Tab from the first") << 1 << int(Qt::Key_Backtab) << ctrlShift << 4;
    QTest::newRow("Ctrl+PgUp") << 2 << int(Qt::Key_PageUp) << ctrl << 1;
    QTest::newRow("Ctrl+PgUp from the first") << 1 << int(Qt::Key_PageUp) << ctrl << 4;
    QTest::newRow("Tab alone moves the focus, not the tab") << 2 << int(Qt::Key_Tab) << 0 << 2;
}

void tst_accessibility::ctrlKeysStepTheTabs()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    QDialog window;
    auto* strip = new TabStrip(&window);
    strip->setGeometry(0, 0, 300, 200);
    for (const char* caption : { "&General", "&Time", "&Quick Reminder", "Co&lors" })
        strip->addTab(QString::fromLatin1(caption));
    // The focus is on a page's control, not on the tabs, as it mostly is.
    auto* control = new QLineEdit(&window);
    control->setGeometry(10, 60, 100, 20);
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 90, 100, 20);
    strip->setSelectedIndex(start);
    QSignalSpy clicks(strip, &TabStrip::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(strip->selectedIndex(), expected);
    QCOMPARE(clicks.size(), expected == start ? 0 : 1);
}

void tst_accessibility::iconsTakeTheButtonTextColour_data()
{
    QTest::addColumn<QColor>("button");
    QTest::addColumn<QColor>("buttonText");
    QTest::newRow("light") << QColor(240, 240, 240) << QColor(0, 0, 0);
    QTest::newRow("dark") << QColor(50, 50, 50) << QColor(240, 240, 240);
    QTest::newRow("dark, coloured text") << QColor(30, 30, 60) << QColor(255, 200, 0);
}

void tst_accessibility::iconsTakeTheButtonTextColour()
{
    QFETCH(QColor, button);
    QFETCH(QColor, buttonText);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    QApplication::setPalette(palette);

    // The play and stop pictures are ink alone; the browse picture's glass is ink too. An ink
    // pixel is one drawn fully opaque in the ink's colour.
    const auto inkPixels = [&](const QIcon& icon, int size, QIcon::Mode mode, const QColor& ink) {
        const QImage image
            = icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == ink.rgba())
                    ++count;
        return count;
    };
    for (int size : { 16, 32 }) {
        QVERIFY(inkPixels(playIcon(), size, QIcon::Normal, buttonText) > size * size / 8);
        QVERIFY(inkPixels(stopIcon(), size, QIcon::Normal, buttonText) > size * size / 8);
        QVERIFY(inkPixels(browseIcon(), size, QIcon::Normal, buttonText) > 0);
        QCOMPARE(inkPixels(playIcon(), size, QIcon::Normal, QColor(Qt::black)),
            buttonText == Qt::black ? inkPixels(playIcon(), size, QIcon::Normal, buttonText) : 0);
        // Disabled: the palette's disabled button text, greyed.
        QVERIFY(
            inkPixels(stopIcon(), size, QIcon::Disabled, QColor(128, 128, 128)) > size * size / 8);
        QCOMPARE(inkPixels(stopIcon(), size, QIcon::Disabled, buttonText), 0);
    }

    // A theme change after the icon was made reaches it too.
    const QIcon play = playIcon();
    palette.setColor(QPalette::ButtonText, QColor(0, 160, 0));
    QApplication::setPalette(palette);
    QVERIFY(inkPixels(play, 16, QIcon::Normal, QColor(0, 160, 0)) > 16 * 16 / 8);
}

namespace {

// The contrast ratio of two colours as WCAG defines it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
            + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void tst_accessibility::focusedCaptionReadsOnItsPage_data()
{
    QTest::addColumn<QColor>("page");
    QTest::addColumn<QColor>("light"); // the design's highlight, the button highlight
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("highlightedText");
    QTest::addColumn<QColor>("buttonText");
    QTest::newRow("white highlight on a white page")
        << QColor(Qt::white) << QColor(Qt::white) << QColor(48, 140, 198) << QColor(Qt::white)
        << QColor(Qt::black);
    QTest::newRow("light grey page")
        << QColor(239, 239, 239) << QColor(Qt::white) << QColor(0, 120, 215) << QColor(Qt::white)
        << QColor(Qt::black);
    QTest::newRow("dark page") << QColor(53, 53, 53) << QColor(90, 90, 90) << QColor(42, 130, 218)
                               << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("pale selection, white text")
        << QColor(Qt::white) << QColor(Qt::white) << QColor(204, 232, 255) << QColor(Qt::white)
        << QColor(Qt::black);
}

void tst_accessibility::focusedCaptionReadsOnItsPage()
{
    QFETCH(QColor, page);
    QFETCH(QColor, light);
    QFETCH(QColor, highlight);
    QFETCH(QColor, highlightedText);
    QFETCH(QColor, buttonText);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, page);
    palette.setColor(QPalette::Light, light);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::ButtonText, buttonText);
    QApplication::setPalette(palette);

    QWidget pageWidget;
    auto* caption = new QLabel(QStringLiteral("Text"), &pageWidget);
    ColorBox::markCaption(caption, true);
    const QPalette lit = caption->palette();
    QVERIFY(caption->autoFillBackground());
    QCOMPARE(lit.color(QPalette::Active, QPalette::Window), highlight);
    const double reads
        = contrastRatio(lit.color(QPalette::Active, QPalette::WindowText), highlight);
    QVERIFY2(reads >= 4.5, qPrintable(QStringLiteral("focused caption at %1:1").arg(reads)));
    QCOMPARE(lit.color(QPalette::Inactive, QPalette::WindowText),
        lit.color(QPalette::Active, QPalette::WindowText));
    // The band is what shows the focus: it must not melt into the page.
    QVERIFY(contrastRatio(highlight, page) > 1.2);

    ColorBox::markCaption(caption, false);
    QVERIFY(!caption->autoFillBackground());
    QCOMPARE(caption->palette().color(QPalette::Active, QPalette::WindowText), buttonText);
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
