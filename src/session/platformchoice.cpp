#include "session/platformchoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "shared/platform/xcbcalls.h"
#ifdef VANTOR_XCB_CALLS
#define VANTOR_HAS_X11 1
#endif

// The clock must stand where the user left it and, with OnTop, above other windows. A Wayland
// client can do neither: xdg-shell gives it no position and no stacking, and the layer-shell
// protocol that could (layer-shell-qt) is built for Qt 5 only on Debian 12. So under a Wayland
// compositor the clock runs on its X server, Xwayland, whose window manager honours both; Qt
// itself would pick Wayland there. A user who sets QT_QPA_PLATFORM or -platform gets what they
// asked for.
//
// Asking the X server costs a connection of its own at every start, before Qt makes its own. In
// an X session the server is the session's own and answers: only the look for its socket is
// made, and the server is asked only when that socket is missing (to say so in one line rather
// than let Qt abort). Under Wayland the X server may be missing altogether, so it is asked.
PlatformChoice PlatformChoice::decide(const QString& platformEnv, bool platformArgument,
    const QString& display, bool wayland, const std::function<bool(const QString&)>& mayListen,
    const std::function<bool(const QString&)>& reachable)
{
    PlatformChoice choice;
#ifdef VANTOR_HAS_X11
    if (!platformEnv.isEmpty() || platformArgument)
        return choice;
    if (display.isEmpty() || ((wayland || !mayListen(display)) && !reachable(display))) {
        choice.route = Route::NoX11;
        choice.display = display;
        choice.message = noX11Message(display);
        return choice;
    }
    choice.route = Route::X11;
#else
    Q_UNUSED(platformEnv)
    Q_UNUSED(platformArgument)
    Q_UNUSED(display)
    Q_UNUSED(wayland)
    Q_UNUSED(mayListen)
    Q_UNUSED(reachable)
#endif
    return choice;
}

QString PlatformChoice::noX11Message(const QString& display)
{
    if (display.isEmpty())
        return QCoreApplication::translate("PlatformChoice",
            "vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, "
            "Vantor needs Xwayland");
    return QCoreApplication::translate("PlatformChoice",
        "vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor "
        "needs Xwayland")
        .arg(display);
}

PlatformChoice PlatformChoice::forThisSession(bool platformArgument, const QString& displayArgument)
{
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    PlatformChoice choice = decide(qEnvironmentVariable("QT_QPA_PLATFORM"), platformArgument,
        displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument, wayland,
        &PlatformChoice::xServerMayListen, &PlatformChoice::xServerAnswers);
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

// A display on this computer (":0", "unix:1.0") has its socket in /tmp/.X11-unix; one on another
// computer cannot be told without asking it, and is left to Qt.
bool PlatformChoice::xServerMayListen(const QString& display)
{
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0)
        return false;
    const QString host = display.left(colon);
    if (!host.isEmpty() && host != QLatin1String("unix"))
        return true;
    QString number = display.mid(colon + 1);
    number = number.left(number.indexOf(u'.') < 0 ? number.size() : number.indexOf(u'.'));
    bool isNumber = false;
    number.toUInt(&isNumber);
    return isNumber && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
}

bool PlatformChoice::xServerAnswers(const QString& display)
{
#ifdef VANTOR_HAS_X11
    // A connection that is refused (no server, or no authorisation) is what Qt would abort on.
    xcb_connection_t* connection
        = VANTOR_XCB(xcb_connect)(display.toLocal8Bit().constData(), nullptr);
    const bool ok = connection && VANTOR_XCB(xcb_connection_has_error)(connection) == 0;
    if (connection)
        VANTOR_XCB(xcb_disconnect)(connection);
    return ok;
#else
    Q_UNUSED(display)
    return false;
#endif
}
