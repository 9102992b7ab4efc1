#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, read before the application (and so a display) exists: help
// and version need no display, and a mistyped option must not start a clock.
struct CommandLine {
    enum class Action { Run, Exit, Quit };
    Action action = Action::Run;
    int exitCode = 0;
    QString output; // for standard output
    QString errorMessage; // for standard error
    bool platformGiven = false; // Qt's own -platform was on the command line
    QString display; // Qt's own -display, empty when not given
    // The arguments for the application, Qt's own options written the one way Qt reads them
    // ("-platform xcb", never "-platform=xcb" or "--platform xcb").
    QStringList qtArguments;

    static CommandLine parse(const QStringList& arguments);
};
