#include "clock/frmmain.h"
#include "session/commandline.h"
#include "session/platformchoice.h"
#include "session/settingsleftovers.h"
#include "session/singleinstance.h"
#include "shared/platform/translations.h"
#include "shared/settings/settingsstore.h"

#include <QApplication>
#include <QDateTime>

#include <cstdio>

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

    PlatformChoice platform = PlatformChoice::forThisSession(commandLine.platformGiven);
    if (platform.route == PlatformChoice::Route::NoX11) {
        int count = 1;
        QCoreApplication texts(count, argv);
        Translations::install();
        platform = PlatformChoice::forThisSession(commandLine.platformGiven);
        std::fprintf(stderr, "%s\n", platform.message.toLocal8Bit().constData());
        return 1;
    }
    platform.apply();
    QApplication app(argc, argv);
    platform.forget();
    // Lets the desktop match the clock's window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantor.Vantor"));

    SingleInstance session;
    if (session.claim() == SingleInstance::Claim::AlreadyRunning)
        return 0;
    clearSettingsLeftovers(SettingsStore().location(), started);

    Translations::install();
    QObject::connect(
        &session, &SingleInstance::activationRequested, &app, &SingleInstance::bringWindowsToFront);
    frmMain::instance().showWhileFontsAreFound();
    const int result = app.exec();
    frmMain::unload();
    return result;
}
