#include "reminder/frmalarm.h"

#include "reminder/reminderfields.h"
#include "shared/platform/activation.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/platform/sound.h"
#include "shared/platform/windowservices.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/widgets/captionfit.h"
#include "shared/widgets/formhelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

using Forms::twips;
using Platform::px;

namespace {

// The hourglass for as long as the activation steps run, however they end.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// To a screen reader the window is what it is to the user, an alert, which it announces as it
// comes, with the message as its description.
QAccessibleInterface* alertAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("frmAlarm") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

// OK and SNOOZE are the ways out.
frmAlarm::frmAlarm()
{
    setObjectName(QStringLiteral("frmAlarm"));
    QAccessible::installFactory(alertAccessible);
    // Qt may have described the window already (it does so for each change it announces).
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(this);
        known && known->role() != QAccessible::AlertMessage)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    setWindowTitle(tr("Vantor Quick Reminder"));
    const QString tahoma = QStringLiteral("Tahoma");
    setFont(Platform::designFont(tahoma, 8.25));
    setFixedSize(px(4800), px(2220));

    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(twips(60, 105, 3720, 945));
    txtMessage->setReadOnly(true);
    // Read-only, but the keyboard can still select and copy the message.
    txtMessage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setFont(Platform::designFont(
        QStringLiteral("Lucida Console"), 9.75, false, false, Platform::FontKind::Mono));
    QPalette grey = txtMessage->palette();
    grey.setColor(QPalette::Base, Platform::systemColor(Platform::SystemColor::ButtonFace));
    txtMessage->setPalette(grey);
    txtMessage->setAccessibleName(tr("Reminder message"));

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(twips(3885, 105, 825, 390));
    btnOK->setDefault(true);

    Frame1 = new QGroupBox(tr(" Snooze...z..z..z.. "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(60, 1095, 3720, 1050));
    // The caption's dots and z's are a picture of sleep; read aloud they are noise.
    Frame1->setAccessibleName(tr("Snooze"));

    makeInterval(Frame1,
        { { 165, 315, 315, 285 }, { 510, 315, 225, 285 }, { 795, 375 }, { 1245, 330, 315, 285 },
            { 1590, 315, 225, 285 }, { 1860, 375 } },
        { tr("hours"), tr("minutes"), tr("Snooze hours"), tr("Snooze minutes"), QString() });

    btnSnooze = new QPushButton(tr("SNOOZE"), Frame1);
    btnSnooze->setObjectName(QStringLiteral("btnSnooze"));
    btnSnooze->setGeometry(twips(2535, 285, 1095, 405));
    btnSnooze->setFont(Platform::designFont(tahoma, 8.25, true));

    makeSoundBox(Frame1, { 165, 690, 1515, 270 }, tr("Play WAV sound"));
    CaptionFit::growCheckBox(chkSound, chkSound->x(), Frame1->width() - 8);
    connectShared();

    setTabOrder(btnOK, txtHour);
    setTabOrder(txtHour, txtMinute);
    setTabOrder(txtMinute, btnSnooze);
    setTabOrder(btnSnooze, txtMessage);
    setTabOrder(txtMessage, chkSound);

    connect(btnOK, &QPushButton::clicked, this, &frmAlarm::btnOK_Click);
    connect(btnSnooze, &QPushButton::clicked, this, &frmAlarm::btnSnooze_Click);

    new Activation(this, [this] { Form_Activate(); });
}

void frmAlarm::Form_Load()
{
    // The lowest tab index holds the focus at the first showing; later showings keep whatever
    // had it when the alert was last closed.
    btnOK->setFocus();
}

namespace {

// The alert opens above everything with OK focused, while the user may be typing into another
// program: a Space or an Enter meant for that program would press OK, and the reminder would be
// gone unread. For a moment after it opens, keys press none of its buttons (the mouse does), and
// a key swallowed then stays swallowed until it is let go, auto-repeat and all.
class KeyGuard : public QObject {
public:
    static constexpr qint64 guardMs = 750;

    explicit KeyGuard(QWidget* alert)
        : m_alert(alert)
        , m_openedAt(globals::SuspendAwareMsecs())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease
            && type != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != m_alert && !m_alert->isAncestorOf(widget)))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_held.contains(key->key())) {
            if (type == QEvent::KeyRelease && !key->isAutoRepeat())
                m_held.remove(key->key());
            event->accept();
            return true;
        }
        if (type == QEvent::KeyRelease || !pressesAButton(widget, key)
            || globals::SuspendAwareMsecs() - m_openedAt >= guardMs)
            return false;
        if (type == QEvent::KeyPress)
            m_held.insert(key->key());
        event->accept();
        return true;
    }

private:
    static bool pressesAButton(QWidget* widget, const QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true; // the default button, from anywhere in the window
        case Qt::Key_Space:
        case Qt::Key_Select:
            return qobject_cast<QAbstractButton*>(widget) != nullptr;
        default:
            // Access keys.
            return key->modifiers() & Qt::AltModifier;
        }
    }

    QWidget* m_alert;
    qint64 m_openedAt;
    QSet<int> m_held;
};

} // namespace

void frmAlarm::showModal()
{
    Platform::centreOnceOnScreen(this);
    const KeyGuard guard(this);
    exec();
}

void frmAlarm::Form_Activate()
{
    const WaitCursor hourglass;
    globals::SetTopMost(this, -1);
    txtMessage->setPlainText(QuickReminder::instance().ReminderMessage());
    setAccessibleDescription(txtMessage->toPlainText());
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    txtHour->setText(QStringLiteral("0"));
    if (txtHour->text() == QLatin1String("0"))
        txtHour->setText(QString());
    txtMinute->setText(QStringLiteral("5"));
    if (txtMinute->text() == QLatin1String("0"))
        txtMinute->setText(QString());
    if (ReminderFields::refreshSoundBox(chkSound))
        PlayAlarmSound();
}

void frmAlarm::btnOK_Click()
{
    // The reminder stays disarmed; a sound that is playing plays on to its end.
    hide();
}

void frmAlarm::btnSnooze_Click()
{
    const std::optional<qint32> interval
        = ReminderFields::intervalMinutes(txtHour->text(), txtMinute->text());
    if (!interval) {
        Platform::messageBox(this, tr("Please specify SNOOZE interval"),
            tr("Vantor Quick Reminder Alert"), Platform::Icon::Exclamation);
        return;
    }
    QuickReminder::instance().SetAlarm(*interval, ReminderFields::messageText(txtMessage));
    hide();
}

void frmAlarm::PlayAlarmSound()
{
    globals::PlayWav(globals::Current.WAVname);
}

void frmAlarm::keyPressEvent(QKeyEvent* event)
{
    // OK and SNOOZE are the only ways out; Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAlarm::closeEvent(QCloseEvent* event)
{
    // A close from the window manager counts as OK.
    event->ignore();
    btnOK_Click();
}
