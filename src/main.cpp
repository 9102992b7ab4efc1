#include "clock/frmmain.h"
#include "session/commandline.h"
#include "session/platformchoice.h"
#include "session/sessionend.h"
#include "session/settingsleftovers.h"
#include "session/singleinstance.h"
#include "shared/platform/translations.h"
#include "shared/settings/settingsstore.h"

#include <QApplication>
#include <QDateTime>
#include <QSessionManager>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    const QDateTime started = QDateTime::currentDateTimeUtc();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.action == CommandLine::Action::Exit) {
        // What the program says before it ends, in the user's language: translations need an
        // application object, and the clock's own needs a display that --help must not. The
        // clock that starts never pays for this one.
        int count = 1;
        QCoreApplication texts(count, argv);
        Translations::install();
        commandLine = CommandLine::parse(arguments);
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.errorMessage.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }
    if (commandLine.action == CommandLine::Action::Quit) {
        switch (SingleInstance::askToQuit()) {
        case SingleInstance::Quit::Ended:
            return 0;
        case SingleInstance::Quit::NotRunning:
            return 3;
        case SingleInstance::Quit::Failed:
            return 1;
        }
    }

    PlatformChoice platform
        = PlatformChoice::forThisSession(commandLine.platformGiven, commandLine.display);
    if (platform.route == PlatformChoice::Route::NoX11) {
        int count = 1;
        QCoreApplication texts(count, argv);
        Translations::install();
        // Said again in the user's language, without asking the X server a second time.
        std::fprintf(stderr, "%s\n",
            PlatformChoice::noX11Message(platform.display).toLocal8Bit().constData());
        return 1;
    }
    // Qt's options as Qt reads them; the application keeps pointers into these for its life.
    std::vector<QByteArray> qtArguments;
    for (const QString& argument : commandLine.qtArguments)
        qtArguments.push_back(argument.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());

    platform.apply();
    QApplication app(qtArgc, qtArgv.data());
    platform.forget();
    // Lets the desktop match the clock's window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantor.Vantor"));

    SingleInstance session;
    switch (session.claim()) {
    case SingleInstance::Claim::AlreadyRunning:
        return 0;
    case SingleInstance::Claim::Unanswered:
        Translations::install();
        std::fprintf(stderr, "%s\n",
            QCoreApplication::translate("main",
                "vantor: a clock is already running in this session, but it does not answer")
                .toLocal8Bit()
                .constData());
        return 1;
    case SingleInstance::Claim::First:
    case SingleInstance::Claim::Failed:
        break;
    }
    clearSettingsLeftovers(SettingsStore().location(), started);

    Translations::install();
    QObject::connect(
        &session, &SingleInstance::activationRequested, &app, &SingleInstance::bringWindowsToFront);
    // Each way the session can end stores the place and keeps an armed reminder; they may come
    // while the start-up About window is open, before the clock is shown.
    SessionEnd sessionEnd;
    const auto endQuietly = [] {
        if (frmMain* clock = frmMain::existing())
            clock->endQuietly();
    };
    QObject::connect(&session, &SingleInstance::quitRequested, &app, endQuietly);
    QObject::connect(&sessionEnd, &SessionEnd::endRequested, &app, endQuietly);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, endQuietly);
#if QT_CONFIG(sessionmanager)
    // The session manager's call to store what is not stored yet, before it ends the session:
    // the place is stored, nothing is asked.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) {
        if (frmMain* clock = frmMain::existing())
            clock->SaveSettings();
    });
#endif
    // Shows the start-up About window first, when it is asked for.
    frmMain& clock = frmMain::instance();
    if (!clock.isEnding())
        clock.showWhileFontsAreFound();
    // Showing it runs the events that have come (a request to end among them): the loop would
    // otherwise start after the end was asked for, and run on.
    if (!clock.isEnding())
        app.exec();
    session.stopListening();
    frmMain::unloadAll();
    return 0;
}
