// The handlers of the options dialog's controls: the check boxes, the sound, the hour fields
// and the colour boxes.
#include "options/frmoptions.h"

#include "options/colorbox.h"
#include "shared/platform/platform.h"
#include "shared/platform/sound.h"
#include "shared/platform/windowservices.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/widgets/fieldrules.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The check boxes' handlers run for writes by the program as well as for clicks, because
// makeCheckBox connects them to stateChanged.
void frmOptions::chkChangeColor_Click()
{
    const int value = boxValue(chkChangeColor);
    // A greyed box (2) takes neither branch: the hour controls keep the state they had, but the
    // change is still marked.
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
    // Greyed counts as on here: only a clear box (0) disables the two options that depend on the
    // time being shown.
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
    // As with chkShowTime, a greyed box counts as on. The name field, its background and the three
    // buttons are switched together.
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
    // With no file named, the chooser opens in the program's own folder.
    request.initialFolder
        = old.isEmpty() ? QCoreApplication::applicationDirPath() : globals::GetPath(old);
    const Platform::Choice<QString> choice = Platform::chooseOpenFile(this, request);
    switch (choice.outcome) {
    case Platform::Choice<QString>::Chosen:
        txtWAVname->setText(choice.value);
        // setText raises txtWAVname_Change only if the text differs, so choosing the file already
        // named is marked here.
        MarkChanged();
        break;
    case Platform::Choice<QString>::Cancelled:
        // Writing back the text the field still holds raises no textChanged, so a cancelled choice
        // does not count as an edit.
        txtWAVname->setText(old);
        break;
    case Platform::Choice<QString>::Failed:
        break;
    }
}

void frmOptions::btnPlay_Click()
{
    // The name comes from the field, not from the current settings, so a sound can be heard before
    // it is applied.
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
    // The comparison ends the nesting: once the text equals what the rule returns, nothing is
    // written and no further signal follows.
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
        // Any confirmed choice counts as an edit, even the same colour again; a cancelled one
        // gives the focus back without marking anything.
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
    // Enter (13) and Space (32) open the chooser as a click does; other keys are ignored.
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
    // The first colour is kept aside because the next line overwrites it. With boxes A and B, A
    // takes B's colour, then B takes A's from t.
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

// The pairs must match those createColorsPage hands to makeColorBox. A new colour box needs a
// branch here and in colorBoxClick; for an unknown box the result is null.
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
