#pragma once

#include "forminstance.h"

#include <QDialog>

// The options dialog: four tabs, Apply, OK, Cancel and Use Default.
class frmOptions : public QDialog, public FormInstance<frmOptions>
{
    Q_OBJECT

public:
    frmOptions();
    void Form_Load();
    // Shown modally without owner; returns when OK or Cancel hides it.
    void showModal();
};
