#pragma once

#include "reminder/reminderform.h"
#include "shared/platform/forminstance.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The alert of a due Quick Reminder.
class frmAlarm : public ReminderForm, public FormInstance<frmAlarm> {
    Q_OBJECT

public:
    frmAlarm();
    void Form_Load();
    // Shown modally without owner; returns when OK or SNOOZE hides it.
    void showModal();

    void Form_Activate();
    void btnOK_Click();
    void btnSnooze_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlayAlarmSound();

private:
    // The controls beside the shared ones; tests find them by object name.
    QPushButton* btnOK = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* btnSnooze = nullptr;
};
