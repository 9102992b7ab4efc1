#pragma once

#include "shared/platform/forminstance.h"
#include "shared/widgets/updown.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The alert of a due Quick Reminder.
class frmAlarm : public QDialog, public FormInstance<frmAlarm> {
    Q_OBJECT

public:
    frmAlarm();
    void Form_Load();
    // Shown modally without owner; returns when OK or SNOOZE hides it.
    void showModal();

    void Form_Activate();
    void btnOK_Click();
    void btnSnooze_Click();
    void chkSound_Click();
    void txtHour_Change();
    void txtMinute_Change();
    void txtHour_GotFocus();
    void txtMinute_GotFocus();
    void txtMessage_GotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlayAlarmSound();

private:
    // The controls; tests find them by object name.
    QPlainTextEdit* txtMessage = nullptr;
    QPushButton* btnOK = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtHour = nullptr;
    UpDown* UpDownHour = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtMinute = nullptr;
    UpDown* UpDownMinute = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnSnooze = nullptr;
    QCheckBox* chkSound = nullptr;
};
