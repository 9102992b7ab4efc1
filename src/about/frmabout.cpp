#include "about/frmabout.h"

#include "about/linklabel.h"
#include "shared/platform/platform.h"
#include "shared/platform/windowservices.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "shared/version.h"
#include "shared/widgets/captionfit.h"
#include "shared/widgets/contrast.h"
#include "shared/widgets/formhelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using Forms::makeLabel;
using Forms::placeLabel;
using Forms::twips;
using Platform::px;

namespace {

void makeLink(QLabel* label, const QString& target)
{
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(target);
}

void underline(QLabel* label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

} // namespace

// The design's links are pure blue, which reads on a light window and vanishes on a dark one
// (1.5:1 on a common dark theme); there the theme's own link colour, made for its background,
// takes its place.
QColor frmAbout::linkColor(const QPalette& palette)
{
    const QColor designBlue(0, 0, 255);
    if (Contrast::ratio(designBlue, palette.color(QPalette::Window)) >= Contrast::readableText)
        return designBlue;
    return palette.color(QPalette::Link);
}

void frmAbout::colorLinks()
{
    const QColor color = linkColor(palette());
    for (QLabel* link : { Label2, mailLabel }) {
        QPalette p = link->palette();
        if (p.color(QPalette::WindowText) == color)
            continue;
        p.setColor(QPalette::WindowText, color);
        link->setPalette(p);
    }
}

void frmAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A theme changed while the program runs.
    if (event->type() == QEvent::PaletteChange && mailLabel)
        colorLinks();
}

frmAbout::frmAbout()
    : QDialog(nullptr, globals::DraggedWindowFlags(Qt::Dialog | Qt::FramelessWindowHint))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Vantor"));
    Platform::markAsForm(this);
    setFixedSize(px(2730), px(2115));

    Label1 = makeLabel(this, "Label1", tr("Vantor"), twips(0, 0, 2760, 510), Qt::AlignHCenter);
    Label1->setAutoFillBackground(true);
    QPalette band = Label1->palette();
    band.setColor(QPalette::Window, Platform::systemColor(Platform::SystemColor::ActiveCaption));
    band.setColor(QPalette::WindowText, Platform::systemColor(Platform::SystemColor::CaptionText));
    Label1->setPalette(band);
    Label1->setCursor(Qt::OpenHandCursor);
    Label1->installEventFilter(this);

    Label4 = makeLabel(this, "Label4", QString(), twips(120, 570, 915, 195));
    lblVersion
        = makeLabel(this, "lblVersion", QString(), twips(2130, 570, 510, 195), Qt::AlignRight);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(75, 750, 2580, 870));
    Label3
        = makeLabel(Frame1, "Label3", creditLine(), twips(585, 165, 1425, 195), Qt::AlignHCenter);
    auto* homeLink = new LinkLabel(tr("Go to Vantor Homepage"), Frame1, LinkLabel::Focus::Later);
    auto* mailLink
        = new LinkLabel(QString::fromUtf8(Version::mailAddress), Frame1, LinkLabel::Focus::Later);
    Label2 = placeLabel(homeLink, "Label2", twips(405, 390, 1785, 195), Qt::AlignHCenter);
    mailLabel = placeLabel(mailLink, "mailLabel", twips(420, 600, 1755, 195), Qt::AlignHCenter);
    makeLink(Label2, homePageAddress());
    makeLink(mailLabel, frmAbout::mailLink());
    colorLinks();
    // The keyboard's way to the links; the mouse's goes through the event filter below.
    connect(homeLink, &LinkLabel::activated, this,
        [this] { globals::OpenLink(this, homePageAddress()); });
    connect(mailLink, &LinkLabel::activated, this,
        [this] { globals::OpenLink(this, frmAbout::mailLink()); });
    Label2->installEventFilter(this);
    mailLabel->installEventFilter(this);

    Command1 = new QPushButton(tr("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(90, 1695, 840, 360));
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    chkShowAtStart = new QCheckBox(tr("&Show at startup"), this);
    chkShowAtStart->setObjectName(QStringLiteral("chkShowAtStart"));
    chkShowAtStart->setGeometry(twips(1155, 1755, 1515, 225));
    chkShowAtStart->setChecked(true);
    connect(chkShowAtStart, &QCheckBox::stateChanged, this, &frmAbout::chkShowAtStart_Click);

    // OK first, as the window gives it the focus; then the check box and the links.
    setTabOrder(Command1, chkShowAtStart);
    setTabOrder(chkShowAtStart, Label2);
    setTabOrder(Label2, mailLabel);
}

// Finding the design family among the installed ones starts fontconfig and reads the whole font
// list: at the start-up splash the window maps first (see showModal), and the fonts and what
// depends on their widths are in place before anything is painted.
void frmAbout::applyDesignFonts()
{
    m_fontsApplied = true;
    const QString tahoma = QStringLiteral("Tahoma");
    setFont(Platform::designFont(tahoma, 8.25));
    Label1->setFont(Platform::designFont(tahoma, 20.25, true));
    lblVersion->setFont(Platform::designFont(tahoma, 8.25, true));
    for (QLabel* link : { Label2, mailLabel }) {
        underline(link);
        static_cast<LinkLabel*>(link)->takeFocus();
    }
    // Labels that fit their design box in Tahoma may not in a wider fallback family; let them
    // run the whole width of the frame rather than be cut off.
    for (QLabel* label : { Label3, Label2, mailLabel }) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 4;
        if (needed > label->width()) {
            const int width = std::min(needed, Frame1->width() - 4);
            label->setGeometry(
                label->geometry().center().x() - width / 2, label->y(), width, label->height());
        }
    }
    // A caption longer than the design's (a wider font, another language) may use the rest of
    // the window, and the room beside OK, rather than be cut off.
    CaptionFit::growCheckBox(chkShowAtStart, Command1->geometry().right() + 9, width() - 2);
}

QString frmAbout::homePageAddress()
{
    return QString::fromUtf8(Version::homePageUrl);
}

QString frmAbout::mailLink()
{
    return QStringLiteral("mailto:") + QString::fromUtf8(Version::mailAddress);
}

// The project's own credit is one sentence to translate ("von den Vantor-Entwicklern"), not
// "von" and an English name; a build that names another author credits that name.
QString frmAbout::creditLine()
{
    const QString author = QString::fromUtf8(Version::author);
    if (author == QLatin1String(Version::ownAuthor))
        return tr("by the Vantor developers");
    return tr("by %1").arg(author);
}

// "v" and the three numbers, each followed but the last by the locale's decimal separator.
QString frmAbout::versionText(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return QStringLiteral("v") + QString::number(Version::major) + point
        + QString::number(Version::minor) + point + QString::number(Version::revision);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(versionText(QLocale()));
    //: The release date, written as dates are where the translation is read.
    Label4->setText(tr("13-Jan-1998"));
    // The same reading as start-up, so the box shows whether the splash will come.
    const HeldValue splash = HeldValue::fromText(SettingsStore().read(Catalogue::Splash));
    chkShowAtStart->setChecked(CurrentSettings::flagOn(splash, Catalogue::Splash));
    mailLabel->setToolTip(mailLink());
    Label2->setToolTip(homePageAddress());
}

void frmAbout::showModal()
{
    Platform::centreOnceOnScreen(this);
    if (!m_fontsApplied) {
        // Modal from its first mapping on, as exec() would make it.
        setWindowModality(Qt::ApplicationModal);
        m_fontsLater = true;
        show();
        m_fontsLater = false;
        // The map request leaves now, so that the X server and the window manager map the
        // window while the fonts are looked up; nothing is painted before exec() runs events.
        Platform::sendWindowRequests();
        applyDesignFonts();
    }
    exec();
}

void frmAbout::Command1_Click()
{
    chkShowAtStart_Click();
    hide();
}

void frmAbout::chkShowAtStart_Click()
{
    SettingsStore store;
    store.write(
        Catalogue::Splash, chkShowAtStart->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    store.commit();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Label1 && mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->globalPosition().toPoint();
            globals::DragWindow(this, at, at);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label2) {
            globals::OpenLink(this, homePageAddress());
            return true;
        }
        if (watched == mailLabel) {
            globals::OpenLink(this, mailLink());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // OK is the only way out; Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::showEvent(QShowEvent* event)
{
    if (!m_fontsApplied && !m_fontsLater)
        applyDesignFonts();
    QDialog::showEvent(event);
    Command1->setFocus();
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // A close from the window manager counts as OK, so the splash never ends the program.
    event->ignore();
    Command1_Click();
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Platform::systemColor(Platform::SystemColor::WindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
