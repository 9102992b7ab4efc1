#include "options/frmoptions.h"

#include "options/buttonicons.h"
#include "options/colorbox.h"
#include "options/tabstrip.h"
#include "shared/globals.h"
#include "shared/platform/activation.h"
#include "shared/platform/platform.h"
#include "shared/platform/testseams.h"
#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "shared/widgets/fieldrules.h"
#include "shared/widgets/linewidget.h"
#include "shared/widgets/numberfield.h"
#include "shared/widgets/updown.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <new>

Q_LOGGING_CATEGORY(lcOptions, "vantor.options")

using Platform::px;
using Platform::SystemColor;

namespace {

// The window's outer size is the design's; the frame of a fixed dialog (3 pixels each side and
// a 19-pixel caption on the classic desktop) comes off it to give the client area. Window
// managers draw frames of their own sizes, so the client area is what we can hold fixed.
constexpr int outerWidthTwips = 4935;
constexpr int outerHeightTwips = 3870;
constexpr int frameSidePx = 3;
constexpr int captionPx = 19;

QRect twips(int left, int top, int width, int height)
{
    return { px(left), px(top), px(width), px(height) };
}

std::function<void(frmOptions::ApplyStep)>& applyFailureHook()
{
    return TestSeams::active().applyFailure;
}

void endProgram()
{
    if (const auto& end = TestSeams::active().endProgram)
        end();
    else
        QCoreApplication::exit(1);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// A label the design sizes to its caption: measured in the font this machine really has, so a
// wider fallback family neither cuts the caption nor leaves it off its anchor.
void sizeToCaption(QLabel* label, bool keepRightEdge)
{
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const int right = label->geometry().right();
    label->resize(width, label->height());
    if (keepRightEdge)
        label->move(right - width + 1, label->y());
}

// A control whose caption does not fit its design width in the fallback font grows to the
// right, as far as its page allows.
void fitCaption(QWidget* control, int pageWidth)
{
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(std::min(needed, pageWidth - control->x()), control->height());
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// Windows draws it a fixed single border, not a frame the user could size (the dialog is laid
// out for one size; the hint means nothing to other window systems).
frmOptions::frmOptions()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Vantor Options"));
    setFont(Platform::designFont(QStringLiteral("Tahoma"), 8.25));

    TabStrip1 = new TabStrip(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(twips(60, 60, 4695, 2925));
    TabStrip1->addTab(tr("&General"));
    TabStrip1->addTab(tr("&Time"));
    TabStrip1->addTab(tr("&Quick Reminder"));
    TabStrip1->addTab(tr("Co&lors"));
    connect(TabStrip1, &TabStrip::clicked, this, &frmOptions::TabStrip1_Click);

    for (int i = 1; i <= 4; ++i) {
        frameOpt[i] = new QWidget(this);
        frameOpt[i]->setObjectName(QStringLiteral("frameOpt%1").arg(i));
        frameOpt[i]->hide();
    }
    frameOpt[1]->resize(px(4725), px(2535));
    frameOpt[2]->resize(px(4590), px(1545));
    frameOpt[3]->resize(px(4680), px(1980));
    frameOpt[4]->resize(px(4590), px(1965));
    createGeneralPage(frameOpt[1]);
    createTimePage(frameOpt[2]);
    createReminderPage(frameOpt[3]);
    createColorsPage(frameOpt[4]);

    auto makeButton = [this](const char* name, const QString& caption, QRect geometry) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        // No default button: Enter belongs to the focused control (a colour box opens its chooser).
        button->setAutoDefault(false);
        return button;
    };
    btnOK = makeButton("btnOK", tr("&OK"), twips(90, 3090, 975, 360));
    btnCancel = makeButton("btnCancel", tr("&Cancel"), twips(1230, 3090, 975, 360));
    btnApply = makeButton("btnApply", tr("&Apply"), twips(2370, 3090, 975, 375));
    btnDefault = makeButton("btnDefault", tr("Use &Default"), twips(3705, 3090, 1035, 375));
    btnDefault->setToolTip(tr("Use program default for all settings"));
    btnApply->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, &frmOptions::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOptions::btnCancel_Click);
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApply_Click(); });
    connect(btnDefault, &QPushButton::clicked, this, &frmOptions::btnDefault_Click);

    const QList<QWidget*> order { TabStrip1->tabBar(), chkChangeColor, txtMorning, txtMidday,
        txtAfternoon, txtNight, chkAlwaysOnTop, chkThinBorder, chkShowTime, chk24, chkSeconds,
        chkSound, txtWAVname, btnPlay, btnStop, btnBrowse, boxFGcolor, boxBGcolor, boxM2Acolor,
        boxA2Mcolor, boxDotcolor, btnOK, btnCancel, btnApply, btnDefault };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    bindOptions();
    // The design's values are the program defaults. Their handlers run as for any write, which
    // keeps the enabled states in step; nothing counts as changed yet.
    for (const Binding& binding : m_bindings)
        showDefault(binding);
    Changed = false;
    btnApply->setEnabled(false);

    new Activation(this, [this] { Form_Activate(); });
}

frmOptions::~frmOptions() = default;

QCheckBox* frmOptions::makeCheckBox(QWidget* page, const char* name, const QString& caption,
    QRect geometry, void (frmOptions::*handler)())
{
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    fitCaption(box, page->width());
    // stateChanged comes for the program's writes too, and only for a real change, as the box's
    // click handler must.
    connect(box, &QCheckBox::stateChanged, this, [this, box, handler](int state) {
        // The greyed value is the program's to set; a click from it goes on to checked or clear
        // and never back to greyed.
        if (state != Qt::PartiallyChecked)
            box->setTristate(false);
        (this->*handler)();
    });
    return box;
}

QLineEdit* frmOptions::makeHourField(
    QWidget* page, const char* name, int top, void (frmOptions::*handler)())
{
    auto* field = new QLineEdit(page);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(twips(1500, top, 360, 285));
    limitTypedLength(field, 2);
    field->installEventFilter(this);
    // textChanged, not textEdited: the rule must also run for the program's own writes, and it
    // reads field->text(), never the signal's argument, which a nested rewrite makes stale.
    connect(field, &QLineEdit::textChanged, this, handler);
    return field;
}

void frmOptions::createGeneralPage(QWidget* page)
{
    chkChangeColor
        = makeCheckBox(page, "chkChangeColor", tr("C&hange background color according to time"),
            twips(120, 195, 3540, 240), &frmOptions::chkChangeColor_Click);

    const std::array<QString, 4> captions { tr("Morning is"), tr("Midday is"), tr("Afternoon is"),
        tr("Night is") };
    const std::array<QRect, 4> labelBoxes { twips(525, 495, 720, 195), twips(525, 780, 660, 195),
        twips(525, 1080, 885, 195), twips(525, 1395, 525, 195) };
    for (int i = 0; i < 4; ++i) {
        lblChColor[i] = makeLabel(page, "", captions[i], labelBoxes[i]);
        lblChColor[i]->setObjectName(QStringLiteral("lblChColor%1").arg(i));
        sizeToCaption(lblChColor[i], false);
    }
    txtMorning = makeHourField(page, "txtMorning", 450, &frmOptions::txtMorning_Change);
    txtMidday = makeHourField(page, "txtMidday", 750, &frmOptions::txtMidday_Change);
    txtAfternoon = makeHourField(page, "txtAfternoon", 1050, &frmOptions::txtAfternoon_Change);
    txtNight = makeHourField(page, "txtNight", 1365, &frmOptions::txtNight_Change);

    auto makeUpDown = [page](QLineEdit* buddy, const char* name, int top) {
        auto* upDown = new UpDown(buddy, 0, int(Catalogue::Morning.maximum), page);
        upDown->setObjectName(QLatin1String(name));
        upDown->setGeometry(twips(1890, top, 225, 255));
        return upDown;
    };
    UDMorning = makeUpDown(txtMorning, "UDMorning", 450);
    UDMidday = makeUpDown(txtMidday, "UDMidday", 765);
    UDAfternoon = makeUpDown(txtAfternoon, "UDAfternoon", 1065);
    UDNight = makeUpDown(txtNight, "UDNight", 1380);

    const std::array<QLineEdit*, 4> fields { txtMorning, txtMidday, txtAfternoon, txtNight };
    for (int i = 0; i < 4; ++i) {
        lblChColor[i]->setBuddy(fields[i]);
        fields[i]->setAccessibleName(captions[i]);
    }

    auto makeLine = [page](const char* name, QPoint from, QPoint to) {
        auto* line = new LineWidget(page);
        line->setObjectName(QLatin1String(name));
        line->setPoints({ px(from.x()), px(from.y()) }, { px(to.x()), px(to.y()) });
        return line;
    };
    Line1 = makeLine("Line1", { 2280, 555 }, { 2280, 1500 });
    Line2 = makeLine("Line2", { 2175, 555 }, { 2280, 555 });
    Line3 = makeLine("Line3", { 2175, 1500 }, { 2280, 1500 });
    Line4 = makeLine("Line4", { 2280, 1065 }, { 2370, 1065 });

    Label2 = makeLabel(
        page, "Label2", tr("o'clock (24-hour)"), twips(2325, 945, 750, 480), Qt::AlignHCenter);
    Label2->setWordWrap(true);

    chkAlwaysOnTop = makeCheckBox(page, "chkAlwaysOnTop", tr("&Make Vantor always on top"),
        twips(120, 1695, 2325, 240), &frmOptions::chkAlwaysOnTop_Click);
    chkThinBorder = makeCheckBox(page, "chkThinBorder", tr("Thin borders"),
        twips(120, 1980, 1230, 270), &frmOptions::chkThinBorder_Click);
}

void frmOptions::createTimePage(QWidget* page)
{
    chkShowTime = makeCheckBox(page, "chkShowTime", tr("Show &time"), twips(120, 195, 1320, 255),
        &frmOptions::chkShowTime_Click);
    chk24 = makeCheckBox(page, "chk24", tr("Use &24-hour format"), twips(390, 480, 1785, 240),
        &frmOptions::chk24_Click);
    chkSeconds = makeCheckBox(page, "chkSeconds", tr("Show &seconds"), twips(390, 765, 1410, 240),
        &frmOptions::chkSeconds_Click);
}

void frmOptions::createReminderPage(QWidget* page)
{
    chkSound = makeCheckBox(page, "chkSound", tr("Play &WAV sound"), twips(120, 195, 1635, 255),
        &frmOptions::chkSound_Click);
    txtWAVname = new QLineEdit(page);
    txtWAVname->setObjectName(QStringLiteral("txtWAVname"));
    txtWAVname->setGeometry(twips(120, 450, 4380, 300));
    txtWAVname->setAccessibleName(tr("WAV sound"));
    txtWAVname->installEventFilter(this);
    connect(txtWAVname, &QLineEdit::textChanged, this, &frmOptions::txtWAVname_Change);

    auto makeIconButton = [this, page](const char* name, const QIcon& icon,
                              const QString& accessibleName, QRect geometry) {
        auto* button = new QPushButton(page);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        button->setAccessibleName(accessibleName);
        button->setAutoDefault(false);
        return button;
    };
    btnPlay = makeIconButton("btnPlay", playIcon(), tr("Play"), twips(3450, 810, 330, 345));
    btnStop = makeIconButton("btnStop", stopIcon(), tr("Stop"), twips(3810, 810, 330, 345));
    btnBrowse = makeIconButton("btnBrowse", browseIcon(), tr("Browse"), twips(4170, 810, 330, 345));
    connect(btnPlay, &QPushButton::clicked, this, &frmOptions::btnPlay_Click);
    connect(btnStop, &QPushButton::clicked, this, &frmOptions::btnStop_Click);
    connect(btnBrowse, &QPushButton::clicked, this, &frmOptions::btnBrowse_Click);

    // Sound is off in the design, and the sound controls with it.
    txtWAVname->setEnabled(false);
    setFieldBackground(txtWAVname, false);
    btnBrowse->setEnabled(false);
    btnPlay->setEnabled(false);
    btnStop->setEnabled(false);
}

ColorBox* frmOptions::makeColorBox(QWidget* parent, const char* name, QLabel* label,
    const QString& accessibleName, QRect geometry, void (frmOptions::*click)())
{
    auto* box = new ColorBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    sizeToCaption(label, true);
    label->installEventFilter(this);
    connect(box, &ColorBox::clicked, this, click);
    connect(box, &ColorBox::keyPressed, this,
        [this, box](int keyAscii) { colorBoxKeyPress(box, keyAscii); });
    connect(box, &ColorBox::gotFocus, this, [label] { ColorBox::markCaption(label, true); });
    connect(box, &ColorBox::lostFocus, this, [label] { ColorBox::markCaption(label, false); });
    return box;
}

void frmOptions::createColorsPage(QWidget* page)
{
    auto makeSwapLink = [this](QWidget* parent, const char* name, QRect geometry) {
        QLabel* link = makeLabel(parent, name, QStringLiteral("\u2191\u2193"), geometry);
        link->setToolTip(tr("Swap colors"));
        link->setAccessibleName(tr("Swap colors"));
        fitCaption(link, parent->width());
        link->installEventFilter(this);
        return link;
    };

    Frame1 = new QGroupBox(tr("Normal"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(75, 180, 1740, 1035));
    lblFG = makeLabel(Frame1, "lblFG", tr("Text"), twips(705, 300, 330, 195), Qt::AlignRight);
    boxFGcolor = makeColorBox(Frame1, "boxFGcolor", lblFG, tr("Text color"),
        twips(1110, 255, 285, 285), &frmOptions::boxFGcolor_Click);
    lblBG = makeLabel(Frame1, "lblBG", tr("Background"), twips(195, 585, 840, 195), Qt::AlignRight);
    boxBGcolor = makeColorBox(Frame1, "boxBGcolor", lblBG, tr("Background color"),
        twips(1110, 555, 285, 285), &frmOptions::boxBGcolor_Click);
    lblSwapBGFG = makeSwapLink(Frame1, "lblSwapBGFG", twips(1425, 435, 180, 195));

    Frame2 = new QGroupBox(tr("Text"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(2010, 180, 1680, 1050));
    lblM2A = makeLabel(Frame2, "lblM2A", tr("Day time"), twips(300, 300, 630, 195), Qt::AlignRight);
    boxM2Acolor = makeColorBox(Frame2, "boxM2Acolor", lblM2A, tr("Day time text color"),
        twips(1005, 255, 285, 285), &frmOptions::boxM2Acolor_Click);
    lblA2M
        = makeLabel(Frame2, "lblA2M", tr("Night time"), twips(210, 585, 720, 195), Qt::AlignRight);
    boxA2Mcolor = makeColorBox(Frame2, "boxA2Mcolor", lblA2M, tr("Night time text color"),
        twips(1005, 555, 285, 285), &frmOptions::boxA2Mcolor_Click);
    lblSwapAM = makeSwapLink(Frame2, "lblSwapAM", twips(1320, 435, 180, 195));

    lblDot
        = makeLabel(page, "lblDot", tr("Reminder Dot"), twips(135, 1320, 975, 195), Qt::AlignRight);
    boxDotcolor = makeColorBox(page, "boxDotcolor", lblDot, tr("Reminder dot color"),
        twips(1185, 1275, 285, 285), &frmOptions::boxDotcolor_Click);

    for (QLabel* label : { lblFG, lblBG, lblM2A, lblA2M, lblDot })
        setTextColor(label, Platform::systemColor(SystemColor::ButtonText));
}

// ---- Lifecycle ----

void frmOptions::Form_Load()
{
    setFixedSize(
        px(outerWidthTwips) - 2 * frameSidePx, px(outerHeightTwips) - 2 * frameSidePx - captionPx);
    ArrangePages();
}

void frmOptions::ArrangePages()
{
    CurrentTab = qint16(TabStrip1->selectedIndex());
    const QRect client = TabStrip1->clientArea();
    for (int i = 1; i <= 4; ++i) {
        frameOpt[i]->setGeometry(client);
        // Above the tab strip's frame, which would otherwise be drawn over them.
        frameOpt[i]->raise();
    }
    frameOpt[CurrentTab]->show();
}

void frmOptions::showModal()
{
    Platform::centreOnceOnScreen(this);
    exec();
}

void frmOptions::Form_Activate()
{
    FillOptions();
    Changed = false;
    btnApply->setEnabled(false);
}

void frmOptions::MarkChanged()
{
    if (!Changed)
        Changed = true;
    btnApply->setEnabled(Changed);
}

int frmOptions::boxValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void frmOptions::setBoxValue(QCheckBox* box, int value)
{
    switch (value) {
    case 0:
        box->setCheckState(Qt::Unchecked);
        break;
    case 1:
        box->setCheckState(Qt::Checked);
        break;
    default:
        box->setCheckState(Qt::PartiallyChecked);
        break;
    }
}

// ---- The options and their controls ----

void frmOptions::bindOptions()
{
    using namespace Catalogue;
    m_bindings = {
        { &Morning, ApplyStep::CopyHours, txtMorning },
        { &Midday, ApplyStep::CopyHours, txtMidday },
        { &Afternoon, ApplyStep::CopyHours, txtAfternoon },
        { &Night, ApplyStep::CopyHours, txtNight },
        { &ChangeColor, ApplyStep::CopyFlags, chkChangeColor },
        { &Hour24, ApplyStep::CopyFlags, chk24 },
        { &ShowSeconds, ApplyStep::CopyFlags, chkSeconds },
        { &ShowTime, ApplyStep::CopyFlags, chkShowTime },
        { &OnTop, ApplyStep::CopyFlags, chkAlwaysOnTop },
        { &PlaySound, ApplyStep::CopyFlags, chkSound },
        { &WAVname, ApplyStep::CopyWavName, txtWAVname },
        { &M2A, ApplyStep::CopyColours, boxM2Acolor },
        { &A2M, ApplyStep::CopyColours, boxA2Mcolor },
        { &BGcolor, ApplyStep::CopyColours, boxBGcolor },
        { &FGcolor, ApplyStep::CopyColours, boxFGcolor },
        { &DotColor, ApplyStep::CopyColours, boxDotcolor },
        { &ThinBorder, ApplyStep::CopyThinBorder, chkThinBorder },
    };
}

const frmOptions::Binding& frmOptions::bindingOf(const SettingKey& key) const
{
    for (const Binding& binding : m_bindings) {
        if (binding.key->field == key.field)
            return binding;
    }
    qFatal("frmOptions: no control holds the option %s", key.key);
}

QString frmOptions::controlText(const Binding& binding) const
{
    switch (binding.key->encoding) {
    case Encoding::Flag:
        return QString::number(boxValue(static_cast<const QCheckBox*>(binding.control)));
    case Encoding::Colour:
        return QString::number(static_cast<const ColorBox*>(binding.control)->color());
    case Encoding::Hour:
    case Encoding::Path:
    case Encoding::Text:
    case Encoding::Twips:
        break;
    }
    return static_cast<const QLineEdit*>(binding.control)->text();
}

void frmOptions::showDefault(const Binding& binding)
{
    const SettingKey& key = *binding.key;
    switch (key.encoding) {
    case Encoding::Flag:
        setBoxValue(static_cast<QCheckBox*>(binding.control), int(key.defaultValue));
        return;
    case Encoding::Colour:
        static_cast<ColorBox*>(binding.control)->setColor(qint32(key.defaultValue));
        return;
    case Encoding::Hour:
    case Encoding::Path:
    case Encoding::Text:
    case Encoding::Twips:
        break;
    }
    static_cast<QLineEdit*>(binding.control)->setText(key.defaultText());
}

// The control shows the value as the clock reads it, so that OK without an edit changes nothing
// the clock shows, even where an outside edit left a value the clock cannot read.
void frmOptions::showCurrent(const Binding& binding)
{
    const CurrentSettings& s = globals::Current;
    const SettingKey& key = *binding.key;
    if (const auto flag = std::get_if<HeldValue CurrentSettings::*>(&key.field)) {
        setBoxValue(
            static_cast<QCheckBox*>(binding.control), CurrentSettings::flagState(s.**flag, key));
    } else if (const auto colour = std::get_if<qint32 CurrentSettings::*>(&key.field)) {
        static_cast<ColorBox*>(binding.control)->setColor(s.**colour);
    } else if (const auto text = std::get_if<QString CurrentSettings::*>(&key.field)) {
        auto* field = static_cast<QLineEdit*>(binding.control);
        if (key.encoding == Encoding::Hour)
            field->setText(plainNumberText(CurrentSettings::hourValue(s.**text, key)));
        else
            field->setText(s.**text);
    }
}

void frmOptions::copyToCurrent(const Binding& binding) const
{
    CurrentSettings& s = globals::Current;
    const SettingKey& key = *binding.key;
    if (const auto flag = std::get_if<HeldValue CurrentSettings::*>(&key.field))
        s.** flag = HeldValue::fromNumber(
            qint16(boxValue(static_cast<const QCheckBox*>(binding.control))));
    else if (const auto colour = std::get_if<qint32 CurrentSettings::*>(&key.field))
        s.** colour = static_cast<const ColorBox*>(binding.control)->color();
    else if (const auto text = std::get_if<QString CurrentSettings::*>(&key.field))
        s.** text = static_cast<const QLineEdit*>(binding.control)->text();
}

void frmOptions::FillOptions()
{
    const CurrentSettings& s = globals::Current;
    for (const Binding& binding : m_bindings)
        showCurrent(binding);

    // Colouring by time of day is on or off: the box never shows it greyed. The enabling follows
    // also where the box already showed the value and its handler did not run.
    const bool colouring = CurrentSettings::flagOn(s.ChangeColor, Catalogue::ChangeColor);
    setBoxValue(chkChangeColor, colouring ? 1 : 0);
    EnableChangeColor(colouring);

    if (s.OnTop.isText() && !s.OnTop.number()) {
        // A stored OnTop that is no number is repaired: the key goes, so the next start reads
        // the default the box shows.
        SettingsStore store;
        store.remove(Catalogue::OnTop);
        if (!store.commit())
            qCWarning(lcOptions) << "could not remove the unreadable OnTop from"
                                 << store.location();
    }

    const bool sound = CurrentSettings::flagOn(s.PlaySound, Catalogue::PlaySound);
    txtWAVname->setEnabled(sound);
    setFieldBackground(txtWAVname, sound);
    btnBrowse->setEnabled(sound);
    btnPlay->setEnabled(sound);
    btnStop->setEnabled(sound);
}

void frmOptions::setFieldBackground(QLineEdit* field, bool on)
{
    const QColor color = Platform::systemColor(on ? SystemColor::Window : SystemColor::ButtonFace);
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Base, color);
    field->setPalette(palette);
}

void frmOptions::EnableChangeColor(bool on)
{
    const QColor lineColor
        = Platform::systemColor(on ? SystemColor::ButtonText : SystemColor::GrayText);
    for (QLabel* label : lblChColor)
        label->setEnabled(on);
    const std::array<std::pair<QLineEdit*, UpDown*>, 4> hours { { { txtMorning, UDMorning },
        { txtMidday, UDMidday }, { txtAfternoon, UDAfternoon }, { txtNight, UDNight } } };
    for (const auto& [field, upDown] : hours) {
        field->setEnabled(on);
        setFieldBackground(field, on);
        upDown->setEnabled(on);
    }
    for (QWidget* control :
        std::initializer_list<QWidget*> { lblM2A, lblA2M, boxM2Acolor, boxA2Mcolor })
        control->setEnabled(on);
    for (LineWidget* line : { Line1, Line2, Line3, Line4 })
        line->setColor(lineColor);
    Label2->setEnabled(on);
    lblSwapAM->setEnabled(on);
    for (QWidget* control :
        std::initializer_list<QWidget*> { lblSwapBGFG, lblFG, lblBG, boxFGcolor, boxBGcolor })
        control->setEnabled(!on);
}

void frmOptions::TabStrip1_Click()
{
    const int i = TabStrip1->selectedIndex();
    if (i == CurrentTab)
        return;
    frameOpt[i]->show();
    frameOpt[CurrentTab]->hide();
    CurrentTab = qint16(i);
    if (i == 4) {
        if (boxValue(chkChangeColor) == 1)
            boxM2Acolor->setFocus(Qt::TabFocusReason);
        else
            boxFGcolor->setFocus(Qt::TabFocusReason);
    }
}

// ---- Apply, OK, Cancel, Use Default ----

void frmOptions::setApplyFailureForTest(std::function<void(ApplyStep)> hook)
{
    applyFailureHook() = std::move(hook);
}

void frmOptions::setEndProgramForTest(std::function<void()> end)
{
    TestSeams::active().endProgram = std::move(end);
}

void frmOptions::applyStep(ApplyStep step)
{
    if (applyFailureHook())
        applyFailureHook()(step);
}

frmOptions::ApplyResult frmOptions::btnApply_Click()
{
    for (const QLineEdit* field : { txtMorning, txtMidday, txtAfternoon, txtNight }) {
        if (field->text().isEmpty()) {
            Platform::messageBox(this, tr("Please fill in the time boxes in the General tab"),
                tr("Vantor"), Platform::Icon::Exclamation);
            return ApplyResult::Refused;
        }
    }

    // Failures that carry no number of their own get one the user can report: 7 for running out
    // of memory, 51 for any other failure inside the program.
    int failureNumber = 0;
    try {
        applyStep(ApplyStep::Check2);
        if (txtWAVname->text().isEmpty() && boxValue(chkSound) != 0) {
            Platform::messageBox(this, tr("Please specify WAV sound to use"),
                tr("Vantor Options Alert"), Platform::Icon::Exclamation);
            return ApplyResult::Refused;
        }

        std::optional<ApplyStep> step;
        for (const Binding& binding : m_bindings) {
            if (binding.step != step) {
                step = binding.step;
                applyStep(*step);
            }
            copyToCurrent(binding);
        }

        if (ClockWindow* clock = ClockWindow::running())
            clock->applyCurrentOptions(&frmOptions::applyStep);

        btnApply->setEnabled(false);
        Changed = false;
        return ApplyResult::Applied;
    } catch (const ComponentMissing& missing) {
        qCWarning(lcOptions) << "Apply:" << missing.what();
        Platform::messageBox(this,
            tr("Vantor can't find one or more of its OCX files.") + u'\n'
                + tr("Please see Vantor Homepage (in About box) for more information."),
            tr("Vantor is missing its component(s)"), Platform::Icon::Critical);
        return ApplyResult::ComponentMissing;
    } catch (const Failure& failure) {
        qCCritical(lcOptions) << "Apply:" << failure.what();
        failureNumber = failure.number();
    } catch (const std::bad_alloc&) {
        qCCritical(lcOptions) << "Apply: out of memory";
        failureNumber = 7;
    } catch (const std::exception& failure) {
        qCCritical(lcOptions) << "Apply:" << failure.what();
        failureNumber = 51;
    } catch (...) {
        qCCritical(lcOptions) << "Apply: unknown failure";
        failureNumber = 51;
    }

    // The number's text keeps the blank that a number that is not negative is printed with.
    const QString number
        = (failureNumber >= 0 ? QStringLiteral(" ") : QString()) + QString::number(failureNumber);
    Platform::messageBox(this,
        tr("Unexpected error number: ") + number + u'\n'
            + tr("Please report it and explain what you have done that might caused the error."),
        tr("Vantor fatal error"), Platform::Icon::Critical);
    if (ClockWindow* clock = ClockWindow::running())
        clock->SaveSettings();
    endProgram();
    return ApplyResult::Ended;
}

bool frmOptions::SaveOptions()
{
    SettingsStore store;
    for (const SettingKey& key : Catalogue::optionsWriteOrder)
        store.write(key, controlText(bindingOf(key)));
    return store.commit();
}

void frmOptions::btnOK_Click()
{
    const ApplyResult result = btnApply_Click();
    if (result == ApplyResult::Refused || result == ApplyResult::Ended)
        return;
    if (!SaveOptions()) {
        // The options are in effect; only storing them failed. The dialog stays open as it is,
        // so the user can put the folder right and press OK again, or keep them for this run.
        Platform::messageBox(this,
            tr("Vantor could not store its options in\n%1\n\nThey are in effect until Vantor ends. "
               "Make sure that this file can be written, then press OK again.")
                .arg(QDir::toNativeSeparators(SettingsStore().location())),
            tr("Vantor"), Platform::Icon::Critical);
        return;
    }
    hide();
}

void frmOptions::btnCancel_Click()
{
    hide();
}

void frmOptions::btnDefault_Click()
{
    for (const Binding& binding : m_bindings)
        showDefault(binding);
    MarkChanged();
}

// ---- Check boxes and sound ----

void frmOptions::chkChangeColor_Click()
{
    const int value = boxValue(chkChangeColor);
    if (value == 1)
        EnableChangeColor(true);
    else if (value == 0)
        EnableChangeColor(false);
    MarkChanged();
}

void frmOptions::chkAlwaysOnTop_Click()
{
    MarkChanged();
}

void frmOptions::chkThinBorder_Click()
{
    MarkChanged();
}

void frmOptions::chkShowTime_Click()
{
    const bool on = boxValue(chkShowTime) != 0;
    chk24->setEnabled(on);
    chkSeconds->setEnabled(on);
    MarkChanged();
}

void frmOptions::chk24_Click()
{
    MarkChanged();
}

void frmOptions::chkSeconds_Click()
{
    MarkChanged();
}

void frmOptions::chkSound_Click()
{
    const bool on = boxValue(chkSound) != 0;
    txtWAVname->setEnabled(on);
    setFieldBackground(txtWAVname, on);
    btnBrowse->setEnabled(on);
    btnPlay->setEnabled(on);
    btnStop->setEnabled(on);
    MarkChanged();
}

void frmOptions::txtWAVname_Change()
{
    MarkChanged();
    btnPlay->setEnabled(!txtWAVname->text().isEmpty());
}

void frmOptions::btnBrowse_Click()
{
    const QString old = txtWAVname->text();
    Platform::FileRequest request;
    request.title = tr("Select WAV sound for Vantor Quick Reminder");
    request.filter = tr("WAV Files (*.wav)");
    request.initialFolder
        = old.isEmpty() ? QCoreApplication::applicationDirPath() : globals::GetPath(old);
    const Platform::Choice<QString> choice = Platform::chooseOpenFile(this, request);
    switch (choice.outcome) {
    case Platform::Choice<QString>::Chosen:
        txtWAVname->setText(choice.value);
        MarkChanged();
        break;
    case Platform::Choice<QString>::Cancelled:
        txtWAVname->setText(old);
        break;
    case Platform::Choice<QString>::Failed:
        break;
    }
}

void frmOptions::btnPlay_Click()
{
    globals::PlayWav(txtWAVname->text());
}

void frmOptions::btnStop_Click()
{
    globals::StopWav();
}

// ---- Hour fields ----

void frmOptions::hourRule(QLineEdit* field, const SettingKey& key)
{
    // The rewrite raises the rule again, nested, and that run finds the text settled: an hour
    // out of range beeps once.
    const FieldRules::HourField rule = FieldRules::hourField(field->text(), key);
    if (rule.beep)
        Platform::beep();
    if (rule.text != field->text())
        field->setText(rule.text);
    MarkChanged();
}

void frmOptions::txtMorning_Change()
{
    hourRule(txtMorning, Catalogue::Morning);
}

void frmOptions::txtMidday_Change()
{
    hourRule(txtMidday, Catalogue::Midday);
}

void frmOptions::txtAfternoon_Change()
{
    hourRule(txtAfternoon, Catalogue::Afternoon);
}

void frmOptions::txtNight_Change()
{
    hourRule(txtNight, Catalogue::Night);
}

// ---- Colour boxes ----

void frmOptions::chooseColor(ColorBox* box)
{
    const qint32 old = box->color();
    const Platform::Choice<qint32> choice = Platform::chooseColor(this, old);
    switch (choice.outcome) {
    case Platform::Choice<qint32>::Chosen:
        box->setColor(choice.value);
        box->setFocus(Qt::OtherFocusReason);
        MarkChanged();
        break;
    case Platform::Choice<qint32>::Cancelled:
        box->setColor(old);
        box->setFocus(Qt::OtherFocusReason);
        break;
    case Platform::Choice<qint32>::Failed:
        break;
    }
}

void frmOptions::colorBoxKeyPress(ColorBox* box, int keyAscii)
{
    if (keyAscii == 13 || keyAscii == 32)
        colorBoxClick(box);
}

void frmOptions::colorBoxClick(ColorBox* box)
{
    if (box == boxFGcolor)
        boxFGcolor_Click();
    else if (box == boxBGcolor)
        boxBGcolor_Click();
    else if (box == boxM2Acolor)
        boxM2Acolor_Click();
    else if (box == boxA2Mcolor)
        boxA2Mcolor_Click();
    else if (box == boxDotcolor)
        boxDotcolor_Click();
}

void frmOptions::boxFGcolor_Click()
{
    chooseColor(boxFGcolor);
}

void frmOptions::boxBGcolor_Click()
{
    chooseColor(boxBGcolor);
}

void frmOptions::boxM2Acolor_Click()
{
    chooseColor(boxM2Acolor);
}

void frmOptions::boxA2Mcolor_Click()
{
    chooseColor(boxA2Mcolor);
}

void frmOptions::boxDotcolor_Click()
{
    chooseColor(boxDotcolor);
}

void frmOptions::swapColors(ColorBox* first, ColorBox* second)
{
    const qint32 t = first->color();
    first->setColor(second->color());
    second->setColor(t);
    MarkChanged();
}

void frmOptions::lblSwapBGFG_Click()
{
    swapColors(boxFGcolor, boxBGcolor);
}

void frmOptions::lblSwapAM_Click()
{
    swapColors(boxM2Acolor, boxA2Mcolor);
}

QLabel* frmOptions::captionLabelOf(const ColorBox* box) const
{
    if (box == boxFGcolor)
        return lblFG;
    if (box == boxBGcolor)
        return lblBG;
    if (box == boxM2Acolor)
        return lblM2A;
    if (box == boxA2Mcolor)
        return lblA2M;
    if (box == boxDotcolor)
        return lblDot;
    return nullptr;
}

// ---- Events ----

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The whole text selected on focus, so the next character typed replaces it.
        for (QLineEdit* field : { txtMorning, txtMidday, txtAfternoon, txtNight, txtWAVname }) {
            if (watched == field)
                field->selectAll();
        }
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* label = qobject_cast<QLabel*>(watched);
        // A disabled label takes no click.
        if (label && label->isEnabled()) {
            if (label == lblSwapBGFG) {
                lblSwapBGFG_Click();
                return true;
            }
            if (label == lblSwapAM) {
                lblSwapAM_Click();
                return true;
            }
            for (ColorBox* box :
                { boxFGcolor, boxBGcolor, boxM2Acolor, boxA2Mcolor, boxDotcolor }) {
                if (captionLabelOf(box) == label) {
                    colorBoxClick(box);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Esc closes nothing. OK and Cancel are the only ways out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    // The title bar has no close box; a close asked for by the window manager all the same
    // counts as Cancel, which only hides.
    event->ignore();
    btnCancel_Click();
}
