#include "options/frmoptions.h"

#include "options/colorbox.h"
#include "options/tabstrip.h"
#include "shared/platform/platform.h"
#include "shared/platform/testseams.h"
#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "shared/widgets/linewidget.h"
#include "shared/widgets/updown.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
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

std::function<void(ApplyStep)>& applyFailureHook()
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

} // namespace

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

namespace {

// Where inside Apply an option is copied into the current settings: by its kind, but the thin
// border goes last, after the colours.
ApplyStep copyStepOf(const SettingKey& key)
{
    if (key.field == Catalogue::ThinBorder.field)
        return ApplyStep::CopyThinBorder;
    switch (key.encoding) {
    case Encoding::Hour:
        return ApplyStep::CopyHours;
    case Encoding::Flag:
        return ApplyStep::CopyFlags;
    case Encoding::Path:
        return ApplyStep::CopyWavName;
    case Encoding::Colour:
    case Encoding::Twips:
    case Encoding::Text:
        break;
    }
    return ApplyStep::CopyColours;
}

// The kind of control an option of each kind is shown in.
bool fitsItsKind(const QWidget* control, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Flag:
        return qobject_cast<const QCheckBox*>(control);
    case Encoding::Colour:
        return qobject_cast<const ColorBox*>(control);
    case Encoding::Hour:
    case Encoding::Path:
    case Encoding::Text:
    case Encoding::Twips:
        break;
    }
    return qobject_cast<const QLineEdit*>(control);
}

} // namespace

// Each option finds its control by the object name the catalogue gives it.
void frmOptions::bindOptions()
{
    m_bindings.clear();
    for (const SettingKey& key : Catalogue::options) {
        auto* control = findChild<QWidget*>(QLatin1String(key.control));
        if (!control || !fitsItsKind(control, key.encoding))
            qFatal("frmOptions: no control of its kind named %s for the option %s", key.control,
                key.key);
        m_bindings.push_back({ &key, copyStepOf(key), control });
    }
    // Apply copies them step by step, each step's options in the catalogue's order.
    std::ranges::stable_sort(m_bindings, {}, &Binding::step);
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

// ---- Events ----

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* label = qobject_cast<QLabel*>(watched);
        // A disabled label takes no click.
        if (label && label->isEnabled()) {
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
