#include "clock/frmmain.h"
#include "shared/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The clock's window holds 23 kB of pixels: sent along the X connection, a repaint costs less
    // than through Qt's shared-memory backing store, which waits for the X server before every
    // paint and so wakes the program (and Qt's event-reader thread) twice more a second. Measured
    // by the benchmark: three runs of the main thread a second down to one, and the check for
    // shared memory at start-up gone. Qt reads the variable once, as it connects to the display;
    // it is taken back at once so that programs started from here keep shared memory, and a value
    // the user set is left alone.
    const bool plainImages = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (plainImages)
        qputenv("QT_XCB_NO_MITSHM", "1");
#endif
    QApplication app(argc, argv);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (plainImages)
        qunsetenv("QT_XCB_NO_MITSHM");
#endif
    Translations::install();
    frmMain::instance().show();
    const int result = app.exec();
    frmMain::unload();
    return result;
}
