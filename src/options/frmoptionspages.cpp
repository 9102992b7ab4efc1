// The options dialog as the design lays it out: its tab strip, its four pages and its buttons,
// built in code. What the dialog does with them is in frmoptions.cpp, the controls' own handlers
// in frmoptionscontrols.cpp.
#include "options/frmoptions.h"

#include "options/buttonicons.h"
#include "options/colorbox.h"
#include "options/swapbutton.h"
#include "options/tabstrip.h"
#include "shared/platform/activation.h"
#include "shared/platform/modaldialogs.h"
#include "shared/platform/platform.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/widgets/captionfit.h"
#include "shared/widgets/fieldfocus.h"
#include "shared/widgets/formhelpers.h"
#include "shared/widgets/linewidget.h"
#include "shared/widgets/numberfield.h"
#include "shared/widgets/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using Forms::makeLabel;
using Forms::twips;
using Platform::px;
using Platform::SystemColor;

namespace {

// The whole text selected as the focus comes, at once and again once a click that brought it
// is over, so the next character typed replaces it.
void selectOnFocus(QLineEdit* field)
{
    // The field is captured by value as a pointer, so the handler stays valid after this function
    // returns.
    FieldFocus::onGotFocus(field, [field] {
        field->selectAll();
        FieldFocus::selectWholeText(field);
    });
}

// A label the design sizes to its caption: measured in the font this machine really has, so a
// wider fallback family neither cuts the caption nor leaves it off its anchor.
void sizeToCaption(QLabel* label, bool keepRightEdge)
{
    // The text is measured exactly as stored, so an & in a caption would add to the width. The 2
    // extra pixels are spare room.
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    // QRect::right() is x + width - 1, which is why the move adds 1. A label at x 40 and 20 wide
    // has its right edge at 59; widened to 30 it moves to 59 - 30 + 1 = 30, and its right edge is
    // 59 again.
    const int right = label->geometry().right();
    label->resize(width, label->height());
    if (keepRightEdge)
        label->move(right - width + 1, label->y());
}

// A control whose caption does not fit its design width in the fallback font grows to the
// right, as far as its page allows.
void fitCaption(QWidget* control, int pageWidth)
{
    // A control that already fits keeps its design width. One that does not stops at the page's
    // edge: on a page 300 wide, a control at x 20 that needs 290 gets 280. The page must therefore
    // have its final width before this is called.
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(std::min(needed, pageWidth - control->x()), control->height());
}

void setTextColor(QLabel* label, const QColor& color)
{
    // Starting from the label's own palette keeps its other roles. Only the active and inactive
    // groups are set, so a disabled label still shows the disabled text colour.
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
    globals::AskForNoWindowFunctions(this);
    // The font must be set before any control is built. The children inherit it, and fitCaption
    // and sizeToCaption measure captions with it as the pages are created.
    setFont(Platform::designFont(QStringLiteral("Tahoma"), 8.25));

    TabStrip1 = new TabStrip(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(twips(60, 60, 4695, 2925));
    // The tabs are added in the order of the pages: General belongs to frameOpt[1], Time to 2,
    // Quick Reminder to 3 and Colors to 4.
    TabStrip1->addTab(tr("&General"));
    TabStrip1->addTab(tr("&Time"));
    TabStrip1->addTab(tr("&Quick Reminder"));
    TabStrip1->addTab(tr("Co&lors"));
    connect(TabStrip1, &TabStrip::clicked, this, &frmOptions::TabStrip1_Click);

    // Counting starts at 1 so that an index into frameOpt is the same number as currentTab(). The
    // pages are children of the dialog, not of the tab strip, and each starts hidden.
    for (int i = 1; i <= 4; ++i) {
        frameOpt[i] = new QWidget(this);
        frameOpt[i]->setObjectName(QStringLiteral("frameOpt%1").arg(i));
        frameOpt[i]->hide();
    }
    // The sizes come before the controls because the create functions read page->width() as the
    // limit for captions that have to grow.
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
    // The row may use the width of the tab strip above it. QRect::right() names the last pixel
    // inside, so adding 1 gives the edge just past it.
    CaptionFit::growButtonRow({ btnOK, btnCancel, btnApply, btnDefault }, TabStrip1->x(),
        TabStrip1->geometry().right() + 1, 4);
    btnApply->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, &frmOptions::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOptions::btnCancel_Click);
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApply_Click(); });
    connect(btnDefault, &QPushButton::clicked, this, &frmOptions::btnDefault_Click);

    // This needs every page and button to exist already. The tab bar inside the strip stands for
    // the strip, and the up-down controls are left out of the list.
    const QList<QWidget*> order { TabStrip1->tabBar(), chkChangeColor, txtMorning, txtMidday,
        txtAfternoon, txtNight, chkAlwaysOnTop, chkThinBorder, chkShowTime, chk24, chkSeconds,
        chkSound, txtWAVname, btnPlay, btnStop, btnBrowse, boxFGcolor, boxBGcolor, lblSwapBGFG,
        boxM2Acolor, boxA2Mcolor, lblSwapAM, boxDotcolor, btnOK, btnCancel, btnApply, btnDefault };
    // The pairs overlap and run front to back, since each call places one widget directly after
    // the one before it: first chkChangeColor after the tab bar, then txtMorning after
    // chkChangeColor, and so on. Out of order, a later call could break an earlier link.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The bindings hold pointers to the controls, so they can be made only after the pages are
    // built.
    bindOptions();
    // The design's values are the program defaults. Their handlers run as for any write, which
    // keeps the enabled states in step; nothing counts as changed yet.
    for (const Binding& binding : m_bindings)
        showDefault(binding);
    // This has to follow the loop: the handlers run by showDefault call MarkChanged, and the
    // dialog would otherwise open as already edited.
    Changed = false;
    btnApply->setEnabled(false);

    // This comes last, when the controls and bindings that Form_Activate may work with are all in
    // place.
    new Activation(this, [this] { Form_Activate(); });
}

// The controls have the dialog or one of its pages as parent, so Qt deletes them with it.
frmOptions::~frmOptions() = default;

QCheckBox* frmOptions::makeCheckBox(QWidget* page, const char* name, const QString& caption,
    QRect geometry, void (frmOptions::*handler)())
{
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    // The design geometry is set first, because fitCaption compares the needed width with the
    // width the box has now and measures its room from the box's x.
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
    // Two characters are enough for an hour on the 24-hour clock. The range itself is checked by
    // hourRule, which the handler calls.
    limitTypedLength(field, 2);
    selectOnFocus(field);
    // textChanged, not textEdited: the rule must also run for the program's own writes, and it
    // reads field->text(), never the signal's argument, which a nested rewrite makes stale.
    connect(field, &QLineEdit::textChanged, this, handler);
    return field;
}

void frmOptions::createGeneralPage(QWidget* page)
{
    // The handler is passed as a member pointer and called on this dialog at each change of state.
    // It uses the member assigned here, which is set well before the constructor writes the first
    // default.
    chkChangeColor
        = makeCheckBox(page, "chkChangeColor", tr("C&hange background color according to time"),
            twips(120, 195, 3540, 240), &frmOptions::chkChangeColor_Click);

    // The arrays here and the fields array below share one index: 0 is morning, 1 midday, 2
    // afternoon and 3 night. Changing the order in one means changing it in all of them.
    const std::array<QString, 4> captions { tr("Morning is"), tr("Midday is"), tr("Afternoon is"),
        tr("Night is") };
    const std::array<QRect, 4> labelBoxes { twips(525, 495, 720, 195), twips(525, 780, 660, 195),
        twips(525, 1080, 885, 195), twips(525, 1395, 525, 195) };
    for (int i = 0; i < 4; ++i) {
        lblChColor[i] = makeLabel(page, "", captions[i], labelBoxes[i]);
        lblChColor[i]->setObjectName(QStringLiteral("lblChColor%1").arg(i));
        // These captions are anchored at the left, so they grow or shrink towards the hour fields
        // and keep their x.
        sizeToCaption(lblChColor[i], false);
    }
    txtMorning = makeHourField(page, "txtMorning", 450, &frmOptions::txtMorning_Change);
    txtMidday = makeHourField(page, "txtMidday", 750, &frmOptions::txtMidday_Change);
    txtAfternoon = makeHourField(page, "txtAfternoon", 1050, &frmOptions::txtAfternoon_Change);
    txtNight = makeHourField(page, "txtNight", 1365, &frmOptions::txtNight_Change);

    auto makeUpDown = [page](QLineEdit* buddy, const char* name, int top) {
        // One range serves all four fields: 0 up to the maximum the catalogue gives for Morning.
        auto* upDown = new UpDown(buddy, 0, int(Catalogue::Morning.maximum), page);
        upDown->setObjectName(QLatin1String(name));
        upDown->setGeometry(twips(1890, top, 225, 255));
        return upDown;
    };
    // Each up-down control is given the field it belongs to, so the four fields must be created
    // before these lines.
    UDMorning = makeUpDown(txtMorning, "UDMorning", 450);
    UDMidday = makeUpDown(txtMidday, "UDMidday", 765);
    UDAfternoon = makeUpDown(txtAfternoon, "UDAfternoon", 1065);
    UDNight = makeUpDown(txtNight, "UDNight", 1380);

    const std::array<QLineEdit*, 4> fields { txtMorning, txtMidday, txtAfternoon, txtNight };
    for (int i = 0; i < 4; ++i) {
        // The captions have no & in them, so the buddy adds no shortcut key; it ties label and
        // field together. The accessible name gives the field the same words for a screen reader.
        lblChColor[i]->setBuddy(fields[i]);
        fields[i]->setAccessibleName(captions[i]);
    }

    auto makeLine = [page](const char* name, QPoint from, QPoint to) {
        auto* line = new LineWidget(page);
        line->setObjectName(QLatin1String(name));
        // Each end is converted to pixels on its own. Ends that share design coordinates, such as
        // (2280, 555) in Line1 and Line2, therefore land on the same pixel and the lines meet.
        line->setPoints({ px(from.x()), px(from.y()) }, { px(to.x()), px(to.y()) });
        return line;
    };
    // The four lines form a bracket to the right of the hour fields: Line1 is its upright from 555
    // to 1500, Line2 and Line3 are the arms at its two ends, and Line4 leads from it at 1065
    // towards the o'clock caption.
    Line1 = makeLine("Line1", { 2280, 555 }, { 2280, 1500 });
    Line2 = makeLine("Line2", { 2175, 555 }, { 2280, 555 });
    Line3 = makeLine("Line3", { 2175, 1500 }, { 2280, 1500 });
    Line4 = makeLine("Line4", { 2280, 1065 }, { 2370, 1065 });

    Label2 = makeLabel(
        page, "Label2", tr("o'clock (24-hour)"), twips(2325, 945, 750, 480), Qt::AlignHCenter);
    // This caption is laid out to wrap, with 480 twips of height against 195 for the one-line
    // labels, so wrapping is turned on before the label is widened for the real font.
    Label2->setWordWrap(true);
    CaptionFit::widenWrappedLabel(Label2, page->width() - 4);

    chkAlwaysOnTop = makeCheckBox(page, "chkAlwaysOnTop", tr("&Make Vantor always on top"),
        twips(120, 1695, 2325, 240), &frmOptions::chkAlwaysOnTop_Click);
    chkThinBorder = makeCheckBox(page, "chkThinBorder", tr("Thin borders"),
        twips(120, 1980, 1230, 270), &frmOptions::chkThinBorder_Click);
}

void frmOptions::createTimePage(QWidget* page)
{
    // The two boxes below are indented, at 390 against 120, because they depend on this one:
    // chkShowTime_Click enables and disables them. Both must exist before anything writes to
    // chkShowTime.
    chkShowTime = makeCheckBox(page, "chkShowTime", tr("Show &time"), twips(120, 195, 1320, 255),
        &frmOptions::chkShowTime_Click);
    chk24 = makeCheckBox(page, "chk24", tr("Use &24-hour format"), twips(390, 480, 1785, 240),
        &frmOptions::chk24_Click);
    chkSeconds = makeCheckBox(page, "chkSeconds", tr("Show &seconds"), twips(390, 765, 1410, 240),
        &frmOptions::chkSeconds_Click);
}

void frmOptions::createReminderPage(QWidget* page)
{
    // chkSound_Click reaches every control on this page, so the box must not be written to until
    // they have all been created.
    chkSound = makeCheckBox(page, "chkSound", tr("Play &WAV sound"), twips(120, 195, 1635, 255),
        &frmOptions::chkSound_Click);
    txtWAVname = new QLineEdit(page);
    txtWAVname->setObjectName(QStringLiteral("txtWAVname"));
    txtWAVname->setGeometry(twips(120, 450, 4380, 300));
    txtWAVname->setAccessibleName(tr("WAV sound"));
    selectOnFocus(txtWAVname);
    // textChanged also comes for text set by the program, so a name filled in by Browse updates
    // the Play button just as a typed one does.
    connect(txtWAVname, &QLineEdit::textChanged, this, &frmOptions::txtWAVname_Change);

    auto makeIconButton = [this, page](const char* name, const QIcon& icon,
                              const QString& accessibleName, QRect geometry) {
        auto* button = new QPushButton(page);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        // The button shows only an icon, so this name is the only text a screen reader can
        // announce.
        button->setAccessibleName(accessibleName);
        // A push button in a QDialog is auto-default unless told otherwise, and Enter in the name
        // field could then press one of these.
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
    // The off state is written directly because a new check box is already clear: setting it to
    // clear again sends no stateChanged, and chkSound_Click would not run to do this.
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
    // The caption stands to the left of its box, so it keeps its right edge and any extra width
    // goes to the left, away from the box.
    sizeToCaption(label, true);
    // The label's events pass through the dialog's eventFilter before the label sees them.
    label->installEventFilter(this);
    connect(box, &ColorBox::clicked, this, click);
    // A key takes a longer way to the same handler: colorBoxKeyPress lets Enter and Space through
    // to colorBoxClick, which finds the handler by comparing the box with the members.
    connect(box, &ColorBox::keyPressed, this,
        [this, box](int keyAscii) { colorBoxKeyPress(box, keyAscii); });
    // The caption is marked for as long as its box has the focus.
    connect(box, &ColorBox::gotFocus, this, [label] { ColorBox::markCaption(label, true); });
    connect(box, &ColorBox::lostFocus, this, [label] { ColorBox::markCaption(label, false); });
    return box;
}

void frmOptions::createColorsPage(QWidget* page)
{
    auto makeSwapLink
        = [this](QWidget* parent, const char* name, QRect geometry, void (frmOptions::*click)()) {
              auto* link = new SwapButton(parent);
              Forms::placeLabel(link, name, geometry);
              link->setToolTip(tr("Swap colors"));
              link->setAccessibleName(tr("Swap colors"));
              // This follows placeLabel because it compares against the width set there. The limit
              // is the width of the group box, not of the page, so each group box gets its
              // geometry before its link is made.
              fitCaption(link, parent->width());
              connect(link, &SwapButton::clicked, this, click);
              return link;
          };

    Frame1 = new QGroupBox(tr("Normal"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(75, 180, 1740, 1035));
    // Each label is made before its box, since makeColorBox resizes it. The design lines up the
    // right edges: 705 + 330 and 195 + 840 both give 1035, which leaves 75 twips to the boxes at
    // 1110.
    lblFG = makeLabel(Frame1, "lblFG", tr("Text"), twips(705, 300, 330, 195), Qt::AlignRight);
    boxFGcolor = makeColorBox(Frame1, "boxFGcolor", lblFG, tr("Text color"),
        twips(1110, 255, 285, 285), &frmOptions::boxFGcolor_Click);
    lblBG = makeLabel(Frame1, "lblBG", tr("Background"), twips(195, 585, 840, 195), Qt::AlignRight);
    boxBGcolor = makeColorBox(Frame1, "boxBGcolor", lblBG, tr("Background color"),
        twips(1110, 555, 285, 285), &frmOptions::boxBGcolor_Click);
    // The arrows stand to the right of the two boxes they swap, at the height where the upper box
    // ends (540) and the lower one begins (555).
    lblSwapBGFG = makeSwapLink(
        Frame1, "lblSwapBGFG", twips(1425, 435, 180, 195), &frmOptions::lblSwapBGFG_Click);

    Frame2 = new QGroupBox(tr("Text"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(2010, 180, 1680, 1050));
    // The same alignment holds in this group: 300 + 630 and 210 + 720 both end at 930, again 75
    // twips before the boxes at 1005.
    lblM2A = makeLabel(Frame2, "lblM2A", tr("Day time"), twips(300, 300, 630, 195), Qt::AlignRight);
    boxM2Acolor = makeColorBox(Frame2, "boxM2Acolor", lblM2A, tr("Day time text color"),
        twips(1005, 255, 285, 285), &frmOptions::boxM2Acolor_Click);
    lblA2M
        = makeLabel(Frame2, "lblA2M", tr("Night time"), twips(210, 585, 720, 195), Qt::AlignRight);
    boxA2Mcolor = makeColorBox(Frame2, "boxA2Mcolor", lblA2M, tr("Night time text color"),
        twips(1005, 555, 285, 285), &frmOptions::boxA2Mcolor_Click);
    lblSwapAM = makeSwapLink(
        Frame2, "lblSwapAM", twips(1320, 435, 180, 195), &frmOptions::lblSwapAM_Click);

    lblDot
        = makeLabel(page, "lblDot", tr("Reminder Dot"), twips(135, 1320, 975, 195), Qt::AlignRight);
    // This box is outside both groups and has no swap link. Its parent is the page, so its
    // coordinates count from the page's corner.
    boxDotcolor = makeColorBox(page, "boxDotcolor", lblDot, tr("Reminder dot color"),
        twips(1185, 1275, 285, 285), &frmOptions::boxDotcolor_Click);

    // Only the five colour captions are listed; the swap links keep their own text colour.
    for (QLabel* label : { lblFG, lblBG, lblM2A, lblA2M, lblDot })
        setTextColor(label, Platform::systemColor(SystemColor::ButtonText));
}
