#include "frmalarm.h"

frmAlarm::frmAlarm()
{
    setObjectName(QStringLiteral("frmAlarm"));
    setWindowTitle(tr("Vantor Quick Reminder"));
}

void frmAlarm::Form_Load()
{
}

void frmAlarm::showModal()
{
    exec();
}
