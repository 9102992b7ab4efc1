/*
 * Builds the controls that the two reminder windows have in common and ties them to the rules in
 * ReminderFields. A derived constructor creates its own message field, calls makeInterval() and
 * makeSoundBox(), and then connectShared(), which uses all of these controls. From then on each
 * text change runs through the field rule, and each change of the sound box goes into the current
 * setting.
 */
#include "reminder/reminderform.h"

#include "reminder/reminderfields.h"
#include "shared/platform/modaldialogs.h"
#include "shared/widgets/fieldfocus.h"
#include "shared/widgets/formhelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using Forms::twips;

// Windows draws it a fixed single border, not a frame the user could size (the dialog is laid
// out for one size; the hint means nothing to other window systems). A title bar without
// buttons: each window's own buttons are the ways out.
ReminderForm::ReminderForm()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    globals::AskForNoWindowFunctions(this);
}

void ReminderForm::makeInterval(
    QWidget* parent, const IntervalLayout& layout, const IntervalTexts& texts)
{
    txtHour = new QLineEdit(texts.fieldText, parent);
    txtHour->setObjectName(QStringLiteral("txtHour"));
    txtHour->setGeometry(twips(layout.hour));
    txtHour->setAccessibleName(texts.hourName);
    // The upper bound is also the limit that txtHour_Change() reads back through maximum(), so
    // changing it here changes what may be typed.
    UpDownHour = new UpDown(txtHour, 0, 99, parent);
    UpDownHour->setObjectName(QStringLiteral("UpDownHour"));
    UpDownHour->setGeometry(twips(layout.hourUpDown));
    Label1 = Forms::makeSizedLabel(
        parent, "Label1", texts.hourCaption, layout.hourCaption.x(), layout.hourCaption.y());

    txtMinute = new QLineEdit(texts.fieldText, parent);
    txtMinute->setObjectName(QStringLiteral("txtMinute"));
    txtMinute->setGeometry(twips(layout.minute));
    txtMinute->setAccessibleName(texts.minuteName);
    // Minutes stop at 59, so an interval of 90 minutes is entered as 1 hour and 30 minutes.
    UpDownMinute = new UpDown(txtMinute, 0, 59, parent);
    UpDownMinute->setObjectName(QStringLiteral("UpDownMinute"));
    UpDownMinute->setGeometry(twips(layout.minuteUpDown));
    Label2 = Forms::makeSizedLabel(
        parent, "Label2", texts.minuteCaption, layout.minuteCaption.x(), layout.minuteCaption.y());
}

// The box gets its real state later, when the window's Form_Activate() calls refreshSoundBox().
void ReminderForm::makeSoundBox(QWidget* parent, QRect geometry, const QString& caption)
{
    chkSound = new QCheckBox(caption, parent);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    chkSound->setGeometry(twips(geometry));
}

// The text the fields were created with was set before these connections, so the rule first runs
// at the next change.
void ReminderForm::connectShared()
{
    ReminderFields::setUpNumberField(txtHour);
    ReminderFields::setUpNumberField(txtMinute);
    FieldFocus::onGotFocus(txtHour, [this] { txtHour_GotFocus(); });
    FieldFocus::onGotFocus(txtMinute, [this] { txtMinute_GotFocus(); });
    FieldFocus::onGotFocus(txtMessage, [this] { txtMessage_GotFocus(); });

    // stateChanged also fires when the program ticks or unticks the box, but not when the state
    // stays the same.
    connect(chkSound, &QCheckBox::stateChanged, this, &ReminderForm::chkSound_Click);
    // textChanged, not textEdited: the presets and the program's own writes pass the rule too.
    connect(txtHour, &QLineEdit::textChanged, this, &ReminderForm::txtHour_Change);
    connect(txtMinute, &QLineEdit::textChanged, this, &ReminderForm::txtMinute_Change);
}

void ReminderForm::chkSound_Click()
{
    ReminderFields::takeSoundBox(chkSound);
}

void ReminderForm::txtHour_Change()
{
    // A rewrite by the rule re-enters this handler, and the recursion ends because the settled
    // text is left as it is.
    ReminderFields::applyFieldRule(txtHour, UpDownHour->maximum());
}

void ReminderForm::txtMinute_Change()
{
    ReminderFields::applyFieldRule(txtMinute, UpDownMinute->maximum());
}

void ReminderForm::txtHour_GotFocus()
{
    // With the whole text selected, the next digit typed replaces the old number instead of
    // meeting the two-character limit.
    FieldFocus::selectWholeText(txtHour);
}

void ReminderForm::txtMinute_GotFocus()
{
    FieldFocus::selectWholeText(txtMinute);
}

void ReminderForm::txtMessage_GotFocus()
{
    // In the custom dialog typing then replaces the ready-made message; in the alert, where the
    // field is read-only, the message is ready to copy.
    FieldFocus::selectWholeText(txtMessage);
}
