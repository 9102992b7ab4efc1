#include "about/frmabout.h"
#include "clock/clockface.h"
#include "clock/frmmain.h"
#include "options/frmoptions.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"
#include "shared/platform/platform.h"
#include "shared/platform/translations.h"
#include "support/testsettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextLayout>

// Every caption of every window, in every language, as this machine draws it: measured in the
// font each control really resolves (here the fallback families, and whatever family holds the
// CJK glyphs), against the control's own geometry. A caption fails when it is wider than the
// room its control gives it, when it runs into a neighbouring control, or when a wrapped
// caption breaks inside a bracket or needs more lines than the control is high.
class tst_captionFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void theFaceFits_data();
    void theFaceFits();
    void englishKeepsTheDesignGeometry_data();
    void englishKeepsTheDesignGeometry();
    void theCheckFindsWhatDoesNotFit();

private:
    std::unique_ptr<TestSettings> m_settings;
};

namespace {

// The room a caption may use around its text, so that it does not touch its control's edge.
constexpr int air = 2;

QString plain(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The pixels a caption really covers, from its pen position to its last inked column: drawn in
// the control's font, as the control draws it. A glyph's blank trailing bearing, or the faintest
// edge of anti-aliasing, is no loss when cut.
int textWidth(const QWidget* control, const QString& caption)
{
    const QString text = plain(caption);
    const QFontMetrics metrics(control->font());
    constexpr int margin = 8;
    QImage image(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(control->font());
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    int left = margin;
    int right = margin - 1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
                break;
            }
    return right + 1 - left;
}

QString describe(const QWidget* control, const QString& caption, const QString& why)
{
    return QStringLiteral("%1 \"%2\": %3").arg(control->objectName(), plain(caption), why);
}

// Siblings that the text must not run into: every other shown control of the same parent. The
// clock face's labels lie over one another by design (the day's large number spans the boxes of
// the weekday and the month), so there only their widths count.
QStringList overlaps(const QWidget* control, const QRect& text)
{
    QStringList found;
    if (control->window()->objectName() == QLatin1String("frmMain"))
        return found;
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return found;
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == control || other->isHidden() || other->isWindow())
            continue;
        if (other->geometry().intersects(text))
            found << other->objectName();
    }
    return found;
}

// Whether a break after `position` falls inside a bracket of `text`.
bool insideBracket(const QString& text, int position)
{
    int depth = 0;
    for (int i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == u'(' || text[i] == u'\xff08')
            ++depth;
        else if (text[i] == u')' || text[i] == u'\xff09')
            --depth;
    }
    return depth > 0;
}

void checkLabel(const QLabel* label, QStringList& findings)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QRect room = label->contentsRect().translated(label->pos());
    if (!label->wordWrap()) {
        const QSize size(textWidth(label, text), label->fontMetrics().height());
        if (size.width() > room.width())
            findings << describe(label, text,
                QStringLiteral("%1 px wide in a label of %2").arg(size.width()).arg(room.width()));
        const QRect drawn
            = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
        const QStringList hit = overlaps(label, drawn.intersected(room));
        if (!hit.isEmpty())
            findings << describe(
                label, text, QStringLiteral("runs into %1").arg(hit.join(QStringLiteral(", "))));
        return;
    }
    // A wrapped caption: laid out as the label lays it out, at the label's width.
    QTextLayout layout(text, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += line.height();
        ++lines;
        if (line.naturalTextWidth() > room.width())
            findings << describe(label, text,
                QStringLiteral("a word of %1 px does not fit a width of %2")
                    .arg(int(line.naturalTextWidth()))
                    .arg(room.width()));
        const int end = line.textStart() + line.textLength();
        if (end < text.size() && insideBracket(text, end))
            findings << describe(label, text,
                QStringLiteral("breaks inside its bracket, after \"%1\"").arg(text.left(end)));
    }
    layout.endLayout();
    if (height > room.height() + 1)
        findings << describe(label, text,
            QStringLiteral("%1 lines (%2 px) in a label %3 px high")
                .arg(lines)
                .arg(int(height))
                .arg(room.height()));
}

void checkButton(const QPushButton* button, QStringList& findings)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int needed = textWidth(button, text) + 2 * air;
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (needed > contents.width())
        findings << describe(button, text,
            QStringLiteral("needs %1 px, the button's face has %2")
                .arg(needed)
                .arg(contents.width()));
}

void checkCheckBox(const QCheckBox* box, QStringList& findings)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = text;
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int width = textWidth(box, text);
    if (width > contents.width())
        findings << describe(box, text,
            QStringLiteral("%1 px wide beside its box, which leaves %2")
                .arg(width)
                .arg(contents.width()));
    const QRect drawn(box->pos() + contents.topLeft(),
        QSize(std::min(width, contents.width()), contents.height()));
    const QStringList hit = overlaps(box, drawn);
    if (!hit.isEmpty())
        findings << describe(
            box, text, QStringLiteral("runs into %1").arg(hit.join(QStringLiteral(", "))));
}

void checkGroupBox(const QGroupBox* group, QStringList& findings)
{
    const QString text = group->title();
    if (text.isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = text;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect label = group->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const int width = textWidth(group, text);
    if (label.left() + width > group->width() - air)
        findings << describe(group, text,
            QStringLiteral("title of %1 px from %2 in a frame of %3")
                .arg(width)
                .arg(label.left())
                .arg(group->width()));
}

void checkTabs(const QTabBar* tabs, QStringList& findings)
{
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect rect = tabs->tabRect(i);
        if (rect.right() >= tabs->width())
            findings << QStringLiteral("%1 tab \"%2\": ends at %3 px, the strip at %4")
                            .arg(tabs->parentWidget()->objectName(), plain(tabs->tabText(i)))
                            .arg(rect.right() + 1)
                            .arg(tabs->width());
        const int text = textWidth(tabs, tabs->tabText(i));
        if (text + 2 * air > rect.width())
            findings << QStringLiteral("%1 tab \"%2\": %3 px of text on a tab of %4")
                            .arg(tabs->parentWidget()->objectName(), plain(tabs->tabText(i)))
                            .arg(text)
                            .arg(rect.width());
    }
}

// English and every language the program carries a translation for, each in the country whose
// conventions the face then follows ("de" is read as de_DE).
QStringList languages()
{
    QStringList locales { QStringLiteral("en_US") };
    const QStringList files
        = QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("vantor_*.qm") }, QDir::Files);
    for (const QString& file : files) {
        // English's own file holds only its plural forms.
        const QString language = file.mid(7, file.size() - 10);
        if (language != QLatin1String("en"))
            locales << QLocale(language).name();
    }
    return locales;
}

// What does not fit in one window, one line per caption.
QStringList misfits(const QWidget* window)
{
    QStringList findings;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(control))
            checkLabel(label, findings);
        else if (const auto* button = qobject_cast<const QPushButton*>(control))
            checkButton(button, findings);
        else if (const auto* box = qobject_cast<const QCheckBox*>(control))
            checkCheckBox(box, findings);
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            checkGroupBox(group, findings);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(control))
            checkTabs(tabs, findings);
    }
    for (QString& finding : findings)
        finding.prepend(window->objectName() + QStringLiteral(" "));
    return findings;
}

} // namespace

void tst_captionFit::init()
{
    // Measuring means nothing without the fonts: Qt's offscreen platform under Wine has no font
    // database and draws every glyph as the same box.
    const QFont design = Platform::designFont(QStringLiteral("Tahoma"), 8.25);
    if (!design.families().contains(QFontInfo(design).family()))
        QSKIP("none of the families the windows ask for is drawn here");
    m_settings = std::make_unique<TestSettings>();
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
}

void tst_captionFit::cleanup()
{
    frmOptions::unload();
    frmAlarm::unload();
    frmAlarmCustom::unload();
    frmAbout::unload();
    frmMain::unload();
    Translations::install(QLocale(QStringLiteral("en_US")));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_settings.reset();
}

void tst_captionFit::everyCaptionFits_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString& locale : languages())
        QTest::newRow(qPrintable(locale)) << locale;
}

void tst_captionFit::everyCaptionFits()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    Translations::install(QLocale(locale));
    // The About window takes its fonts when it is first shown.
    frmAbout& about = frmAbout::instance();
    about.show();
    QStringList findings;
    findings << misfits(&frmOptions::instance()) << misfits(&frmAlarm::instance())
             << misfits(&frmAlarmCustom::instance()) << misfits(&about);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
}

void tst_captionFit::theFaceFits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("hour24");
    for (const QString& locale : languages())
        for (bool seconds : { false, true })
            for (bool hour24 : { false, true })
                QTest::addRow("%s %s%s", qPrintable(locale), hour24 ? "24-hour" : "12-hour",
                    seconds ? " seconds" : "")
                    << locale << seconds << hour24;
}

// The face's names and time come from the locale: every month and weekday, at the widest
// times, as the clock shows them.
void tst_captionFit::theFaceFits()
{
    QFETCH(QString, locale);
    QFETCH(bool, seconds);
    QFETCH(bool, hour24);
    QLocale::setDefault(QLocale(locale));
    Translations::install(QLocale(locale));
    // The clock sizes its time for the options it shows it with.
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ShowTime"), flag(true));
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ShowSeconds"), flag(seconds));
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("24hour"), flag(hour24));
    frmMain& clock = frmMain::instance();
    // The face takes its fonts when it is first shown.
    clock.show();
    std::array<QLabel*, 4> face {};
    for (int i = 0; i < 4; ++i) {
        face[i] = clock.findChild<QLabel*>(QStringLiteral("lblDate%1").arg(i));
        QVERIFY(face[i]);
    }
    QStringList findings;
    for (int day = 1; day <= 7 * 12; ++day) {
        // Each month, and every weekday within the year.
        const QDate date = QDate(2026, 1 + (day - 1) / 7, 1).addDays((day - 1) % 7);
        const QTime time = hour24 ? QTime(23, 58, 58) : QTime(12, 58, 58);
        const FaceTexts texts
            = faceTexts(QDateTime(date, time), QLocale(), FaceOptions { true, seconds, hour24 });
        face[0]->setText(texts.weekday);
        face[1]->setText(texts.day);
        face[2]->setText(texts.month);
        face[3]->setText(texts.time);
        for (const QString& finding : misfits(&clock))
            if (!findings.contains(finding))
                findings << finding;
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
}

void tst_captionFit::englishKeepsTheDesignGeometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips"); // the design's place and size
    QTest::newRow("options OK") << "frmOptions"
                                << "btnOK" << QRect(90, 3090, 975, 360);
    QTest::newRow("options Cancel") << "frmOptions"
                                    << "btnCancel" << QRect(1230, 3090, 975, 360);
    QTest::newRow("options Apply") << "frmOptions"
                                   << "btnApply" << QRect(2370, 3090, 975, 375);
    QTest::newRow("options Use Default") << "frmOptions"
                                         << "btnDefault" << QRect(3705, 3090, 1035, 375);
    QTest::newRow("options o'clock") << "frmOptions"
                                     << "Label2" << QRect(2325, 945, 750, 480);
    QTest::newRow("alert sound") << "frmAlarm"
                                 << "chkSound" << QRect(165, 690, 1515, 270);
    QTest::newRow("custom OK") << "frmAlarmCustom"
                               << "btnOK" << QRect(3915, 330, 840, 360);
    QTest::newRow("custom Cancel") << "frmAlarmCustom"
                                   << "btnCancel" << QRect(3915, 810, 825, 360);
    QTest::newRow("about show at startup") << "frmAbout"
                                           << "chkShowAtStart" << QRect(1155, 1755, 1515, 225);
    QTest::newRow("custom sound") << "frmAlarmCustom"
                                  << "chkSound" << QRect(3255, 1440, 1515, 270);
}

// Controls that may grow for a longer caption stay exactly where the design puts them in English.
void tst_captionFit::englishKeepsTheDesignGeometry()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    Translations::install(QLocale(QStringLiteral("en_US")));
    QWidget* form = window == QLatin1String("frmOptions")
        ? static_cast<QWidget*>(&frmOptions::instance())
        : window == QLatin1String("frmAbout") ? static_cast<QWidget*>(&frmAbout::instance())
        : window == QLatin1String("frmAlarm") ? static_cast<QWidget*>(&frmAlarm::instance())
                                              : static_cast<QWidget*>(&frmAlarmCustom::instance());
    // The About window takes its fonts, and fits its captions to them, when it is first shown.
    form->show();
    const auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
        QRect(Platform::px(twips.x()), Platform::px(twips.y()), Platform::px(twips.width()),
            Platform::px(twips.height())));
}

// The check itself: captions that are too long for their control, run into a neighbour, or
// break inside a bracket are found; the same controls with short captions pass.
void tst_captionFit::theCheckFindsWhatDoesNotFit()
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("&Apply"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(10, 10, 65, 24);
    auto* box = new QCheckBox(QStringLiteral("Show &time"), &window);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(10, 40, 90, 17);
    auto* neighbour = new QLabel(QStringLiteral("x"), &window);
    neighbour->setObjectName(QStringLiteral("neighbour"));
    neighbour->setGeometry(110, 40, 20, 17);
    auto* wrapped = new QLabel(QStringLiteral("o'clock (24-hour)"), &window);
    wrapped->setObjectName(QStringLiteral("wrapped"));
    wrapped->setWordWrap(true);
    wrapped->setFont(Platform::designFont(QStringLiteral("Tahoma"), 8.25));
    wrapped->setGeometry(10, 70, 50, 32);
    QVERIFY2(misfits(&window).isEmpty(), qPrintable(misfits(&window).join(u'\n')));

    button->setText(QStringLiteral("Apply to every setting"));
    box->resize(200, 17);
    box->setText(QStringLiteral("Show the time, always, everywhere"));
    wrapped->setText(QStringLiteral("Uhr (24 Stunden)"));
    const QStringList found = misfits(&window);
    const auto has = [&found](const QString& start, const QString& why) {
        return std::any_of(found.begin(), found.end(), [&](const QString& finding) {
            return finding.startsWith(start) && finding.contains(why);
        });
    };
    QVERIFY2(has(QStringLiteral("window button"), QStringLiteral("needs")),
        qPrintable(found.join(u'\n')));
    QVERIFY2(has(QStringLiteral("window box"), QStringLiteral("runs into neighbour")),
        qPrintable(found.join(u'\n')));
    QVERIFY2(has(QStringLiteral("window wrapped"), QStringLiteral("inside its bracket")),
        qPrintable(found.join(u'\n')));
}

QTEST_MAIN(tst_captionFit)
#include "tst_captionfit.moc"
