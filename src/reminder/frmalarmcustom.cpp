#include "frmalarmcustom.h"

#include <QLineEdit>

frmAlarmCustom::frmAlarmCustom()
{
    setObjectName(QStringLiteral("frmAlarmCustom"));
    setWindowTitle(tr("Vantor Quick Reminder"));
    auto *txtHour = new QLineEdit(this);
    auto *txtMinute = new QLineEdit(this);
    UpDownHour = new UpDown(txtHour, 0, 99, this);
    UpDownMinute = new UpDown(txtMinute, 0, 59, this);
}

void frmAlarmCustom::Form_Load()
{
}

void frmAlarmCustom::showModal()
{
    exec();
}
