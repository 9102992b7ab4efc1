#include "session/commandline.h"

#include "shared/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Options that QGuiApplication takes out of the command line itself. They are parsed here only so
// that they are not refused as unknown: "vantor -platform xcb" must keep working.
const char* const qtValueOptions[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "style", "stylesheet", "session",
    "geometry", "title" };
const char* const qtFlagOptions[] = { "reverse", "nograb", "dograb", "sync", "widgetcount" };

// The parser takes "-platform=xcb" and "--platform xcb" alike, but Qt and its platform plugins
// read only "-platform xcb": given in another form, the display or platform asked for would be
// ignored, and the clock would start somewhere else or not at all. So Qt's options are written
// out again, from what the parser found, in the one form Qt reads.
QStringList forQt(const QCommandLineParser& parser, const QString& programArgument)
{
    QStringList result { programArgument };
    for (const char* name : qtValueOptions) {
        const QString option = QString::fromLatin1(name);
        for (const QString& value : parser.values(option))
            result << u'-' + option << value;
    }
    for (const char* name : qtFlagOptions) {
        const QString option = QString::fromLatin1(name);
        if (parser.isSet(option))
            result << u'-' + option;
    }
    return result;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are written with one dash ("-platform"), so one-dash words are whole options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.\n"
        "Every choice is made in the clock's own menu (right button or double-click)."));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(QStringList { QStringLiteral("v"), QStringLiteral("version") },
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption quit(QStringLiteral("quit"),
        QCoreApplication::translate("CommandLine",
            "Ask the clock running in this session to end as it does at logout: it stores its "
            "position and keeps an armed reminder for its next start. Exits with 0 once it has "
            "ended, 3 when no clock was running, 1 when it did not end."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(quit);
    for (const char* name : qtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program
        = arguments.isEmpty() ? QStringLiteral("vantor") : QFileInfo(arguments.first()).fileName();
    CommandLine result;
    const auto refuse = [&](const QString& why) {
        result.action = Action::Exit;
        result.exitCode = 2;
        result.errorMessage = program + QStringLiteral(": ") + why + u'\n'
            + QCoreApplication::translate("CommandLine", "Try '%1 --help' for the options.")
                  .arg(program)
            + u'\n';
        return result;
    };
    if (!parser.parse(arguments.isEmpty() ? QStringList { program } : arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().first()));

    result.platformGiven = parser.isSet(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    result.qtArguments = forQt(parser, arguments.isEmpty() ? program : arguments.first());
    if (parser.isSet(help)) {
        result.action = Action::Exit;
        // The parser takes the program's name from the application object, which does not
        // exist yet: the usage line is the program's own.
        QString text = parser.helpText();
        text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program)
            + text.mid(text.indexOf(u'\n'));
        result.output = text;
    } else if (parser.isSet(version)) {
        result.action = Action::Exit;
        result.output = QStringLiteral("Vantor %1\n").arg(QString::fromLatin1(Version::text));
    } else if (parser.isSet(quit)) {
        result.action = Action::Quit;
    }
    return result;
}
