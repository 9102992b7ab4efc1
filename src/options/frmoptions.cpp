#include "frmoptions.h"

frmOptions::frmOptions()
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Vantor Options"));
}

void frmOptions::Form_Load()
{
}

void frmOptions::showModal()
{
    exec();
}
