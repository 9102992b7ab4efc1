#include "reminder/frmalarmcustom.h"

#include "reminder/reminderfields.h"
#include "shared/platform/activation.h"
#include "shared/platform/platform.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/numbertext.h"
#include "shared/widgets/captionfit.h"
#include "shared/widgets/fieldrules.h"
#include "shared/widgets/formhelpers.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using Forms::makeSizedLabel;
using Forms::twips;
using Platform::px;

namespace {

// The field's present text as the plain text of its number, and nothing for 0.
void settle(QLineEdit* field)
{
    const QString settled = FieldRules::settled(field->text());
    if (settled != field->text())
        field->setText(settled);
}

} // namespace

frmAlarmCustom::frmAlarmCustom()
{
    setObjectName(QStringLiteral("frmAlarmCustom"));
    setWindowTitle(tr("Vantor Quick Reminder"));
    setFont(Platform::designFont(QStringLiteral("Tahoma"), 8.25));
    setFixedSize(px(4845), px(1800));

    Label3 = makeSizedLabel(this, "Label3", tr("Message to be displayed:"), 60, 105);

    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(twips(30, 330, 3765, 945));
    txtMessage->setFont(Platform::designFont(
        QStringLiteral("Lucida Console"), 9.75, false, false, Platform::FontKind::Mono));
    txtMessage->setTabChangesFocus(true);
    // The designer text, and so the message of a reminder armed without typing one.
    txtMessage->setPlainText(tr("Hey, time's up!") + u'\n');
    txtMessage->setAccessibleName(tr("Message to be displayed"));
    txtMessage->installEventFilter(this);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(twips(3915, 330, 840, 360));
    btnOK->setDefault(true);

    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(twips(3915, 810, 825, 360));
    for (QPushButton* button : { btnOK, btnCancel })
        CaptionFit::growButtonRow({ button }, txtMessage->geometry().right() + 1, width(), 4);

    // The designer's "00" and a line break; the first activation settles them to nothing.
    makeInterval(this,
        { { 120, 1395, 315, 285 }, { 465, 1410, 225, 285 }, { 750, 1455 }, { 1200, 1395, 315, 285 },
            { 1545, 1410, 225, 285 }, { 1815, 1455 } },
        { tr("hours"), tr("minutes"), tr("Reminder hours"), tr("Reminder minutes"),
            QStringLiteral("00\r\n") });
    makeSoundBox(this, { 3255, 1440, 1515, 270 }, tr("Play WAV sound"));
    CaptionFit::growCheckBox(chkSound, Label2->geometry().right() + 9, width() - 4);
    connectShared();

    setTabOrder(txtMessage, txtHour);
    setTabOrder(txtHour, txtMinute);
    setTabOrder(txtMinute, chkSound);
    setTabOrder(chkSound, btnOK);
    setTabOrder(btnOK, btnCancel);

    connect(btnOK, &QPushButton::clicked, this, &frmAlarmCustom::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAlarmCustom::btnCancel_Click);

    new Activation(this, [this] { Form_Activate(); });
}

void frmAlarmCustom::Form_Load() { }

void frmAlarmCustom::showModal(QWidget* owner)
{
    if (owner != parentWidget())
        setParent(owner, windowFlags());
    Platform::centreOnceOnScreen(this);
    exec();
}

void frmAlarmCustom::presetMinutes(int minutes)
{
    UpDownMinute->setValue(minutes);
}

void frmAlarmCustom::presetHours(int hours)
{
    UpDownHour->setValue(hours);
}

void frmAlarmCustom::Form_Activate()
{
    // The sound itself is never played here, only switched.
    ReminderFields::refreshSoundBox(chkSound);
    settle(txtHour);
    settle(txtMinute);
    if (txtHour->text().isEmpty() && txtMinute->text().isEmpty())
        txtMinute->setFocus();
    else
        btnOK->setFocus();
}

void frmAlarmCustom::btnOK_Click()
{
    const std::optional<qint32> interval
        = ReminderFields::intervalMinutes(txtHour->text(), txtMinute->text());
    if (!interval) {
        Platform::messageBox(this, tr("Please specify reminder interval"),
            tr("Vantor Quick Reminder Alert"), Platform::Icon::Exclamation);
        return;
    }
    // Refused only outside 1..32767 minutes, which the two fields cannot give.
    QuickReminder::instance().SetAlarm(*interval, ReminderFields::messageText(txtMessage));
    txtHour->setText(QStringLiteral("0"));
    txtMinute->setText(QStringLiteral("0"));
    hide();
}

void frmAlarmCustom::btnCancel_Click()
{
    // The message, the check box and any armed reminder stay as they are.
    txtHour->setText(QStringLiteral("0"));
    txtMinute->setText(QStringLiteral("0"));
    hide();
}

void frmAlarmCustom::reject()
{
    btnCancel_Click();
}

bool frmAlarmCustom::eventFilter(QObject* watched, QEvent* event)
{
    // In the message field Enter still presses OK, as in any field of the dialog; Ctrl+Enter
    // is how a line break gets into the message.
    if (watched == txtMessage && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers().testFlag(Qt::ControlModifier))
                txtMessage->insertPlainText(QStringLiteral("\n"));
            else
                btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
