#pragma once

#include "forminstance.h"
#include "updown.h"

#include <QDialog>

// The dialog that arms a Quick Reminder.
class frmAlarmCustom : public QDialog, public FormInstance<frmAlarmCustom>
{
    Q_OBJECT

public:
    frmAlarmCustom();
    void Form_Load();
    // Shown modally with the clock window as owner; returns when OK or Cancel hides it.
    void showModal();

    UpDown *UpDownHour = nullptr;
    UpDown *UpDownMinute = nullptr;
};
