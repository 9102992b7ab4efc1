#pragma once

#include <QString>
#include <functional>

// Which windowing system the clock runs on, decided before the application exists.
struct PlatformChoice {
    enum class Route {
        AsIs, // the user chose a platform, or the system has only one: leave it to Qt
        X11, // run on the X server (Xwayland under a Wayland compositor)
        NoX11, // no X server to run on: say so and stop
    };
    Route route = Route::AsIs;
    QString message; // for NoX11: one line for the user
    QString display; // for NoX11: the display that has no X server (empty: none was named)
    bool plainImages = false; // send the window's pixels along the X connection

    // platformEnv: QT_QPA_PLATFORM; display: -display, else DISPLAY; wayland: the session looks
    // like a Wayland one; mayListen tells, without talking to it, whether an X server can be
    // listening on a display; reachable tells whether one answers there.
    static PlatformChoice decide(const QString& platformEnv, bool platformArgument,
        const QString& display, bool wayland, const std::function<bool(const QString&)>& mayListen,
        const std::function<bool(const QString&)>& reachable);
    // The same, from this process's environment and the real X server; displayArgument is
    // Qt's -display from the command line, empty when not given.
    static PlatformChoice forThisSession(bool platformArgument, const QString& displayArgument);

    // Makes Qt take the route (and the way of sending pixels) when the application is created.
    void apply() const;
    // Takes the choice out of the environment again, so that programs started from the clock
    // (the browser of the About window's link) choose their own platform.
    void forget() const;

    // The NoX11 line for that display, in the language the program speaks now.
    static QString noX11Message(const QString& display);

    static bool xServerAnswers(const QString& display);
    static bool xServerMayListen(const QString& display);
};
