#include "clock/frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmMain::instance().show();
    const int result = app.exec();
    frmMain::unload();
    return result;
}
