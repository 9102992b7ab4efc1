#pragma once

#include "reminder/reminderform.h"
#include "shared/platform/forminstance.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dialog that arms a Quick Reminder.
class frmAlarmCustom : public ReminderForm, public FormInstance<frmAlarmCustom> {
    Q_OBJECT

public:
    frmAlarmCustom();
    void Form_Load();
    // Shown modally with `owner` (the clock window) as owner, so that it stays with it and
    // above it; returns when OK or Cancel hides it.
    void showModal(QWidget* owner);
    // What the menu's presets set before showing the dialog: the one field named, the other
    // keeps its value.
    void presetMinutes(int minutes);
    void presetHours(int hours);

    void Form_Activate();
    void btnOK_Click();
    void btnCancel_Click();

    // Esc and a close from the window manager are Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls beside the shared ones; tests find them by object name.
    QLabel* Label3 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
