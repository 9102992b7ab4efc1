#pragma once

#include "forminstance.h"

#include <QDialog>

// The alert of a due Quick Reminder.
class frmAlarm : public QDialog, public FormInstance<frmAlarm>
{
    Q_OBJECT

public:
    frmAlarm();
    void Form_Load();
    // Shown modally without owner; returns when OK or SNOOZE hides it.
    void showModal();
};
