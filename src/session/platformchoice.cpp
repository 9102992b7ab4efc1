#include "session/platformchoice.h"

#include <QCoreApplication>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <xcb/xcb.h>
#define VANTOR_HAS_X11 1
#endif

// The clock must stand where the user left it and, with OnTop, above other windows. A Wayland
// client can do neither: xdg-shell gives it no position and no stacking, and the layer-shell
// protocol that could (layer-shell-qt) is built for Qt 5 only on Debian 12. So under a Wayland
// compositor the clock runs on its X server, Xwayland, whose window manager honours both; Qt
// itself would pick Wayland there. A user who sets QT_QPA_PLATFORM or -platform gets what they
// asked for.
PlatformChoice PlatformChoice::decide(const QString& platformEnv, bool platformArgument,
    const QString& display, const std::function<bool(const QString&)>& reachable)
{
    PlatformChoice choice;
#ifdef VANTOR_HAS_X11
    if (!platformEnv.isEmpty() || platformArgument)
        return choice;
    if (display.isEmpty()) {
        choice.route = Route::NoX11;
        choice.message = QCoreApplication::translate("PlatformChoice",
            "vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, "
            "Vantor needs Xwayland");
        return choice;
    }
    if (!reachable(display)) {
        choice.route = Route::NoX11;
        choice.message = QCoreApplication::translate("PlatformChoice",
            "vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor "
            "needs Xwayland")
                             .arg(display);
        return choice;
    }
    choice.route = Route::X11;
#else
    Q_UNUSED(platformEnv)
    Q_UNUSED(platformArgument)
    Q_UNUSED(display)
    Q_UNUSED(reachable)
#endif
    return choice;
}

PlatformChoice PlatformChoice::forThisSession(bool platformArgument)
{
    PlatformChoice choice = decide(qEnvironmentVariable("QT_QPA_PLATFORM"), platformArgument,
        qEnvironmentVariable("DISPLAY"), &PlatformChoice::xServerAnswers);
#ifdef VANTOR_HAS_X11
    // The clock's window holds 23 kB of pixels: sent along the X connection, a repaint costs less
    // than through Qt's shared-memory backing store, which waits for the X server before every
    // paint and so wakes the program (and Qt's event-reader thread) twice more a second. Measured
    // by the benchmark: three runs of the main thread a second down to one, and the check for
    // shared memory at start-up gone. A value the user set is left alone.
    choice.plainImages = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
#endif
    return choice;
}

// Qt reads these variables once, as it connects to the display; they are taken back at once so
// that programs started from here choose for themselves.
void PlatformChoice::apply() const
{
    if (route == Route::X11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (plainImages)
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void PlatformChoice::forget() const
{
    if (route == Route::X11)
        qunsetenv("QT_QPA_PLATFORM");
    if (plainImages)
        qunsetenv("QT_XCB_NO_MITSHM");
}

bool PlatformChoice::xServerAnswers(const QString& display)
{
#ifdef VANTOR_HAS_X11
    // A connection that is refused (no server, or no authorisation) is what Qt would abort on.
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool ok = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return ok;
#else
    Q_UNUSED(display)
    return false;
#endif
}
