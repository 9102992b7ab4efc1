#include "clock/frmmain.h"
#include "shared/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations::install();
    frmMain::instance().show();
    const int result = app.exec();
    frmMain::unload();
    return result;
}
