/*
 * Shows on the clock whether a reminder is armed, opens the windows that set one or announce one,
 * and reports a reminder that could not be stored or removed. The preset menu handlers fill in the
 * shared frmAlarmCustom and then show it, so a click arms nothing by itself here. The alert and
 * the failure report are tied through m_alertQueued and m_unreported: a failure that arrives while
 * an alert is queued or visible waits until showAlert has shown it.
 */
#include "clock/frmmain.h"

#include "clock/reminderdue.h"
#include "reminder/frmalarm.h"
#include "reminder/frmalarmcustom.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/reminder/keptreminder.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/settingsstore.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLocale>

// The clock's side of the Quick Reminder: its menu entries, the dot and the alert.

void frmMain::showReminderArmed(bool armed)
{
    // The menu is made only when first asked for, so its entry may still be null here.
    if (mnuCancelReminder)
        mnuCancelReminder->setEnabled(armed);
    lblAlarm->setVisible(armed);
    showReminderDue();
}

void frmMain::showReminderDue()
{
    const QuickReminder& reminder = QuickReminder::instance();
    const QString due = reminder.isArmed()
        ? ReminderDue::text(globals::NowWithMsecs(), reminder.msUntilDue(), QLocale())
        : QString();
    // With nothing armed, due is a null string, which Qt compares equal to an empty tooltip, so
    // repeated calls change nothing.
    if (due == lblAlarm->toolTip())
        return;
    lblAlarm->setToolTip(due);
    lblAlarm->setAccessibleDescription(due);
}

void frmMain::showAlert()
{
    // Cleared before the report below, since reportUnkeptReminder would otherwise put the failure
    // back into m_unreported instead of telling it.
    m_alertQueued = false;
    frmAlarm::instance().showModal();
    // The exchange empties m_unreported, so a held failure is told once.
    if (const std::optional<KeptReminder::Failure> failure = std::exchange(m_unreported, {}))
        reportUnkeptReminder(*failure);
}

// Told as a failed save of the options is: a reminder that is not kept is lost if the program
// ends before it comes due, and one that could not be removed is only kept from alerting again.
void frmMain::reportUnkeptReminder(KeptReminder::Failure failure)
{
    // existing() is tested for null before its visibility is asked. There is one slot, so a second
    // failure held back replaces the first.
    if (m_alertQueued || (frmAlarm::existing() && frmAlarm::existing()->isVisible())) {
        m_unreported = failure;
        return;
    }
    const QString file = QDir::toNativeSeparators(SettingsStore().location());
    const QString text = failure == KeptReminder::Failure::Keep
        ? tr("Vantor could not keep the reminder in\n%1\n\nIt comes due while Vantor runs, but "
             "is lost if Vantor ends before. Make sure that this file can be written.")
              .arg(file)
        : tr("Vantor could not remove the reminder from\n%1\n\nMake sure that this file can be "
             "written.")
              .arg(file);
    Platform::messageBox(this, text, tr("Vantor"), Platform::Icon::Critical);
}

void frmMain::showCustomReminder()
{
    frmAlarmCustom::instance().showModal(this);
}

void frmMain::mnuReminder5_Click()
{
    frmAlarmCustom::instance().presetMinutes(5);
    showCustomReminder();
}

void frmMain::mnuReminder10_Click()
{
    frmAlarmCustom::instance().presetMinutes(10);
    showCustomReminder();
}

void frmMain::mnuReminder15_Click()
{
    frmAlarmCustom::instance().presetMinutes(15);
    showCustomReminder();
}

void frmMain::mnuReminder30_Click()
{
    frmAlarmCustom::instance().presetMinutes(30);
    showCustomReminder();
}

void frmMain::mnuReminder1h_Click()
{
    frmAlarmCustom::instance().presetHours(1);
    showCustomReminder();
}

void frmMain::mnuReminderCustom_Click()
{
    showCustomReminder();
}

void frmMain::mnuCancelReminder_Click()
{
    const Platform::Answer answer = Platform::messageBox(this, tr("Cancel Reminder. Are you sure?"),
        tr("Vantor Quick Reminder"), Platform::Icon::Question, Platform::Buttons::YesNo);
    // Any answer but Yes leaves the reminder armed.
    if (answer == Platform::Answer::Yes)
        QuickReminder::instance().CancelReminder();
}
