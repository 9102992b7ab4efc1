/*
 * Checks what happens around a clock's start: reading the command line, choosing the platform,
 * removing what a killed save left, and finding a clock that already runs. The first three are
 * mostly direct calls fed from tables. In the socket tests the clock lives in the test's own
 * thread and hears requests only while that thread's event loop runs, so a second start or a quit
 * request usually works in another thread while the test waits with qWait() or QTRY macros.
 * Results written by that thread are read after join(), unless they are atomic. Cases that need
 * Unix sockets or file modes are skipped or left out on Windows.
 */
#include "session/commandline.h"
#include "session/platformchoice.h"
#include "session/settingsleftovers.h"
#include "session/singleinstance.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

class tst_Session : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data();
    void commandLine();
    void platform_data();
    void platform();
    void optionsForQt_data();
    void optionsForQt();
    void leftoversOfAKilledSave_data();
    void leftoversOfAKilledSave();
    void temporariesStayWhileALockIsHeld();
    void leftoversWithoutAFolder();
    void secondStartTellsTheFirst();
    void aSocketLeftByAKilledClockIsTakenOver();
    void garbageOnTheSocketActivatesNothing();
    void quitRequest();
    void quitWhoseAskerGaveUpIsNotCarriedOut();
    void quitWithoutAClock_data();
    void quitWithoutAClock();
    void relativeNameReachesTheSameClock();
    void aStartAsTheClockEndsBecomesTheClock();
    void socketFolderIsTheUsersAlone_data();
    void socketFolderIsTheUsersAlone();
    void unansweredClockKeepsItsSocket();
    void idleConnectionsAreClosed();
    void outOfDescriptorsDoesNotSpin();
};

void tst_Session::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a part of it
    QTest::addColumn<QString>("errorMessage"); // a part of it
    QTest::addColumn<bool>("platformGiven");

    // An empty expectation is strict: commandLine() then requires the text to be empty, not merely
    // to contain it.
    const QString none;
    QTest::newRow("no arguments") << QStringList { "vantor" } << true << 0 << none << none << false;
    QTest::newRow("--help") << QStringList { "vantor", "--help" } << false << 0 << "--version"
                            << none << false;
    // The usage line shows only the last part of the path: /usr/bin/vantor gives vantor.
    QTest::newRow("-h names the program") << QStringList { "/usr/bin/vantor", "-h" } << false << 0
                                          << "Usage: vantor [options]" << none << false;
    QTest::newRow("--version") << QStringList { "vantor", "--version" } << false << 0
                               << "Vantor 1.2.5\n"
                               << none << false;
    QTest::newRow("-v") << QStringList { "vantor", "-v" } << false << 0 << "Vantor 1.2.5\n"
                        << none << false;
    // Exit code 2 marks a command line that cannot be used; help and version requests end with 0.
    QTest::newRow("unknown long option") << QStringList { "vantor", "--frobnicate" } << false << 2
                                         << none << "Unknown option 'frobnicate'" << false;
    QTest::newRow("unknown short option")
        << QStringList { "vantor", "-q" } << false << 2 << none << "Unknown option 'q'" << false;
    // One bad option spoils the whole line: the version asked for first is not printed, since the
    // expected output is empty.
    QTest::newRow("unknown after a good one") << QStringList { "vantor", "--version", "--nope" }
                                              << false << 2 << none << "'nope'" << false;
    QTest::newRow("an argument") << QStringList { "vantor", "alarm.wav" } << false << 2 << none
                                 << "Unexpected argument 'alarm.wav'" << false;
    QTest::newRow("help names no Qt option")
        << QStringList { "vantor", "--help" } << false << 0 << "-v, --version" << none << false;
    // The parser has to know that this option takes a value, or xcb would be refused as an
    // unexpected argument like alarm.wav above.
    QTest::newRow("Qt's -platform")
        << QStringList { "vantor", "-platform", "xcb" } << true << 0 << none << none << true;
    QTest::newRow("Qt's -platform=")
        << QStringList { "vantor", "-platform=offscreen" } << true << 0 << none << none << true;
    QTest::newRow("Qt's -style and -reverse")
        << QStringList { "vantor", "-style", "fusion", "-reverse" } << true << 0 << none << none
        << false;
    // Neither a run nor an error: there is nothing to print and the exit code is 0, so
    // commandLine() tells this case apart by its action.
    QTest::newRow("--quit") << QStringList { "vantor", "--quit" } << false << 0 << none << none
                            << false;
    QTest::newRow("help tells of --quit")
        << QStringList { "vantor", "--help" } << false << 0 << "--quit" << none << false;
    QTest::newRow("-platform without its value")
        << QStringList { "vantor", "-platform" } << false << 2 << none << "platform" << false;
}

void tst_Session::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorMessage);
    QFETCH(bool, platformGiven);

    const CommandLine c = CommandLine::parse(arguments);
    QCOMPARE(c.action == CommandLine::Action::Run, runs);
    QCOMPARE(c.exitCode, exitCode);
    // Every string contains the empty one, so contains() would pass for any output; an empty
    // expectation needs an exact comparison.
    if (output.isEmpty())
        QCOMPARE(c.output, QString());
    else
        QVERIFY2(c.output.contains(output), qPrintable(c.output));
    if (errorMessage.isEmpty()) {
        QCOMPARE(c.errorMessage, QString());
    } else {
        QVERIFY2(c.errorMessage.contains(errorMessage), qPrintable(c.errorMessage));
        // Each error must also point the user to --help, besides naming what was wrong.
        QVERIFY2(c.errorMessage.contains("--help"), qPrintable(c.errorMessage));
    }
    QCOMPARE(c.platformGiven, platformGiven);
    // Derived from the arguments instead of a column, so rows without --quit also prove that they
    // do not ask for an end.
    QCOMPARE(c.action == CommandLine::Action::Quit, arguments.contains("--quit"));
    // Qt's own options stay out of the help.
    QVERIFY(!c.output.contains("platform"));
}

void tst_Session::platform_data()
{
    QTest::addColumn<QString>("env");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("listens"); // its socket is there
    QTest::addColumn<bool>("answers");
    // The route is stored as an int, which needs no meta-type of its own; platform() casts the
    // result the same way.
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("asked"); // an X connection of the check's own

    using R = PlatformChoice::Route;
#ifdef Q_OS_WIN
    QTest::newRow("Windows has one platform")
        << "" << false << "" << false << false << false << int(R::AsIs) << false;
#else
    // With the server's socket present and no Wayland, that alone decides for X11 and no
    // connection is made.
    QTest::newRow("X session: its server is not asked")
        << "" << false << ":0" << false << true << true << int(R::X11) << false;
    // Without a socket file the answer to a connection decides: silence gives NoX11 here, a reply
    // gives X11 in the next row.
    QTest::newRow("X session, no socket, silent")
        << "" << false << ":0" << false << false << false << int(R::NoX11) << true;
    QTest::newRow("X session, no socket file, but it answers")
        << "" << false << ":3" << false << false << true << int(R::X11) << true;
    // Under Wayland a socket that is there does not suffice: the server is asked even so. The next
    // row has the same socket but no answer and ends in NoX11.
    QTest::newRow("Wayland: Xwayland on another display")
        << "" << false << ":7.0" << true << true << true << int(R::X11) << true;
    QTest::newRow("Wayland: no Xwayland")
        << "" << false << ":0" << true << true << false << int(R::NoX11) << true;
    // An empty display leaves nothing to connect to, so the result is NoX11 without asking, even
    // though both callbacks would say yes.
    QTest::newRow("no DISPLAY") << "" << false << "" << true << true << true << int(R::NoX11)
                                << false;
    // A platform the user named goes before any look at the display: the route is AsIs even with
    // DISPLAY empty.
    QTest::newRow("user chose wayland")
        << "wayland" << false << "" << true << false << false << int(R::AsIs) << false;
    QTest::newRow("user chose offscreen, X there")
        << "offscreen" << false << ":0" << false << true << true << int(R::AsIs) << false;
    QTest::newRow("-platform on the command line")
        << "" << true << "" << false << false << false << int(R::AsIs) << false;
#endif
}

void tst_Session::platform()
{
    QFETCH(QString, env);
    QFETCH(bool, argument);
    QFETCH(QString, display);
    QFETCH(bool, wayland);
    QFETCH(bool, listens);
    QFETCH(bool, answers);
    QFETCH(int, route);
    QFETCH(bool, asked);

    // Records each display the decision tries to connect to, so the test sees both whether it
    // asked and what it asked for.
    QStringList probed;
    const PlatformChoice c = PlatformChoice::decide(
        env, argument, display, wayland, [&](const QString&) { return listens; },
        [&](const QString& d) {
            probed << d;
            return answers;
        });
    QCOMPARE(int(c.route), route);
    // Compares the whole list: at most one question, and with the display text unchanged, as in
    // :7.0.
    QCOMPARE(probed, asked ? QStringList { display } : QStringList {});
    if (c.route == PlatformChoice::Route::NoX11) {
        // The message must fit on one line and, when a display was given, name it.
        QVERIFY(!c.message.contains(u'\n'));
        QVERIFY2(c.message.contains("X server"), qPrintable(c.message));
        if (!display.isEmpty())
            QVERIFY2(c.message.contains(display), qPrintable(c.message));
    } else {
        QCOMPARE(c.message, QString());
    }
}

void tst_Session::optionsForQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("forQt");
    QTest::addColumn<QString>("display");

    QTest::newRow("none") << QStringList { "vantor" } << QStringList { "vantor" } << "";
    // The form with = is split into two arguments: -platform=offscreen is handed on as -platform
    // and offscreen.
    QTest::newRow("-platform=") << QStringList { "vantor", "-platform=offscreen" }
                                << QStringList { "vantor", "-platform", "offscreen" } << "";
    // The double dash is accepted from the user but handed on with a single one.
    QTest::newRow("--platform") << QStringList { "vantor", "--platform", "offscreen" }
                                << QStringList { "vantor", "-platform", "offscreen" } << "";
    // The display is both passed on to Qt and kept in a field of its own, so that it can be read
    // without going through the arguments again.
    QTest::newRow("-display") << QStringList { "vantor", "-display", ":6" }
                              << QStringList { "vantor", "-display", ":6" } << ":6";
    QTest::newRow("--display= and a flag")
        << QStringList { "vantor", "--display=:6.0", "--reverse" }
        << QStringList { "vantor", "-display", ":6.0", "-reverse" } << ":6.0";
    // Only the first = separates name and value; the second belongs to the value a=b.qss.
    QTest::newRow("a value with =") << QStringList { "vantor", "-stylesheet=a=b.qss" }
                                    << QStringList { "vantor", "-stylesheet", "a=b.qss" } << "";
}

void tst_Session::optionsForQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, forQt);
    QFETCH(QString, display);
    const CommandLine c = CommandLine::parse(arguments);
    QCOMPARE(c.action, CommandLine::Action::Run);
    QCOMPARE(c.qtArguments, forQt);
    QCOMPARE(c.display, display);
}

namespace {
// Makes a file that looks as old as the test needs. QVERIFY leaves only this function when it
// fails, so the calling test goes on, already marked as failed.
void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush(); // a write after the time is set would set it again
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}
} // namespace

void tst_Session::leftoversOfAKilledSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("ageSeconds"); // before the clock started; negative: after
    QTest::addColumn<bool>("removed");

#ifdef Q_OS_WIN
    // QLockFile names the computer by COMPUTERNAME on Windows, not by its host name.
    const QByteArray host = qEnvironmentVariable("COMPUTERNAME").toUtf8();
#else
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
#endif
    // The lines a QLockFile writes: process number, program name and host name. With this
    // process's own values the lock counts as held by someone alive.
    const QByteArray me = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + host + '\n';
    // An empty lock names no owner, so only its age can tell: one second may be a save just
    // beginning, while the next row's sixty seconds are too long for one.
    QTest::newRow("empty lock, just written") << "Vantor.conf.lock" << QByteArray() << 1 << false;
    QTest::newRow("empty lock, older than a save can take")
        << "Vantor.conf.lock" << QByteArray() << 60 << true;
    // Relies on no process with this number running on the computer. A dead owner makes the lock
    // removable after five seconds, with no need to wait for old age.
    QTest::newRow("lock of a dead clock") << "Vantor.conf.lock"
                                          << "999999\nvantor\n" + host + "\n"
                                          << 5 << true;
    // The number belongs to this test, which is alive but does not go by the name in the lock. A
    // process number in use again must not keep a dead clock's lock in place.
    QTest::newRow("lock naming a live process that is no clock")
        << "Vantor.conf.lock"
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nvantor\n" + host + "\n"
        << 5 << true;
    QTest::newRow("lock held by a live process here") << "Vantor.conf.lock" << me << 5 << false;
    // A process number from another host cannot be looked up here, so age alone decides: five
    // seconds keeps the lock, sixty in the next row removes it.
    QTest::newRow("lock of another computer")
        << "Vantor.conf.lock" << QByteArray("4242\nvantor\nelsewhere\n") << 5 << false;
    QTest::newRow("old lock of another computer")
        << "Vantor.conf.lock" << QByteArray("4242\nvantor\nelsewhere\n") << 60 << true;
    QTest::newRow("lock of removing a stale lock, of a dead clock")
        << "Vantor.conf.rmlock"
        << "999999\nvantor\n" + host + "\n"
        << 5 << true;
    QTest::newRow("temporary") << "Vantor.conf.aQbRcS" << QByteArray("[Position]\nTop=") << 60
                               << true;
    // A temporary needs no minimum age: written one second before the start, it can already go.
    QTest::newRow("temporary of mixed case")
        << "Vantor.conf.QxWzRt" << QByteArray("[Opt") << 1 << true;
    // A negative age puts the file after the start, when it may belong to a save of the clock now
    // running, so it must stay.
    QTest::newRow("temporary written after the start")
        << "Vantor.conf.aQbRcS" << QByteArray("[Position]") << -5 << false;
    // Six characters are not enough to be taken for a temporary. Digits alone, one case
    // throughout, capitals with digits, or a single leading capital are names a user might choose,
    // and those files stay, even two days old.
    QTest::newRow("a user's dated copy")
        << "Vantor.conf.241224" << QByteArray("[Options]\nOnTop=1\n") << 172800 << false;
    QTest::newRow("a user's numbered copy")
        << "Vantor.conf.OLD001" << QByteArray("[Options]\nOnTop=1\n") << 172800 << false;
    QTest::newRow("a user's capitalised copy")
        << "Vantor.conf.Backup" << QByteArray("[Options]\nOnTop=1\n") << 172800 << false;
    QTest::newRow("a user's backup")
        << "Vantor.conf.backup" << QByteArray("[Options]\nOnTop=1\n") << 60 << false;
    QTest::newRow("a user's copy in capitals")
        << "Vantor.conf.BEFORE" << QByteArray("[Options]\n") << 60 << false;
    // The ending must have exactly six characters; with seven, even this mixed case is left alone.
    QTest::newRow("seven characters") << "Vantor.conf.aQbRcSd" << QByteArray() << 60 << false;
    QTest::newRow("another program's temporary")
        << "Other.conf.aQbRcS" << QByteArray() << 60 << false;
    QTest::newRow("the settings themselves")
        << "Vantor.conf" << QByteArray("[Options]\nOnTop=1\n") << 60 << false;
}

void tst_Session::leftoversOfAKilledSave()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString settings = dir.filePath("Vantor.conf");
    // Set ten seconds back so that the row with age -5 gets a time five seconds ago and not one in
    // the future.
    const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-10);
    writeFile(dir.filePath(name), contents, started.addSecs(-ageSeconds));
    // The row for the settings file has already written it; writing again would replace the
    // contents and the age under test.
    if (name != "Vantor.conf")
        writeFile(settings, "[Options]\nOnTop=1\n", started.addSecs(-100));

    const QStringList gone = clearSettingsLeftovers(settings, started);
    // The returned list holds bare file names, not paths, and is empty when nothing was removed.
    QCOMPARE(gone, removed ? QStringList { name } : QStringList {});
    QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
    QVERIFY(QFile::exists(settings));

    if (name == "Vantor.conf.lock" && removed) {
        // The point of it all: the next save takes the lock at once instead of waiting.
        QLockFile lock(dir.filePath(name));
        // A timeout of 0 means a single attempt, so this passes only if nothing is left in the
        // way.
        QVERIFY(lock.tryLock(0));
    }
}

// While a save may be running, what looks like its temporary may be its temporary.
void tst_Session::temporariesStayWhileALockIsHeld()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("Vantor.conf");
    const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-10);
    writeFile(settings, "[Options]\nOnTop=1\n", started.addSecs(-100));
    // Sixty seconds older than the start: without the lock taken below, this file would be removed
    // like the one in the table.
    writeFile(dir.filePath("Vantor.conf.aQbRcS"), "[Position]\nTop=", started.addSecs(-60));
    QLockFile saving(dir.filePath("Vantor.conf.lock"));
    QVERIFY(saving.tryLock(0));

    QCOMPARE(clearSettingsLeftovers(settings, started), QStringList {});
    QVERIFY(QFile::exists(dir.filePath("Vantor.conf.aQbRcS")));
    QVERIFY(QFile::exists(dir.filePath("Vantor.conf.lock")));
}

void tst_Session::leftoversWithoutAFolder()
{
    QTemporaryDir dir;
    // A settings folder that was never made, and below it an empty path, must simply give an empty
    // list.
    QCOMPARE(clearSettingsLeftovers(
                 dir.filePath("never/made/Vantor.conf"), QDateTime::currentDateTimeUtc()),
        QStringList {});
    QCOMPARE(clearSettingsLeftovers(QString(), QDateTime::currentDateTimeUtc()), QStringList {});
}

namespace {
// Gives each test a name of its own. Pipe names on Windows are not files, so there the unique name
// of the temporary folder is built in; elsewhere the socket lies inside that folder.
QString socketName(const QTemporaryDir& dir)
{
#ifdef Q_OS_WIN
    return QStringLiteral("vantor-test-") + QFileInfo(dir.path()).fileName();
#else
    return dir.filePath("clock");
#endif
}

// A start beside a running clock, which waits for the clock's event loop to read its request: it
// runs in a thread of its own, as it would in a process of its own, and this thread's events run
// until the clock has heard `heard` starts in all. What the start claimed.
SingleInstance::Claim startBeside(const QString& name, const QSignalSpy& activated, int heard)
{
    // A start value for the compiler and for reading: the thread replaces it, and it is not read
    // before join().
    SingleInstance::Claim claim = SingleInstance::Claim::Failed;
    std::jthread start([&] { claim = SingleInstance(name).claim(); });
    // What was heard is the caller's to compare.
    static_cast<void>(QTest::qWaitFor([&] { return activated.count() >= heard; }, 10000));
    // Must come before the return: it makes sure that the thread has finished writing claim, a
    // local variable of this function.
    start.join();
    return claim;
}
} // namespace

void tst_Session::secondStartTellsTheFirst()
{
    QTemporaryDir dir;
    SingleInstance first(socketName(dir));
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);

    // The last argument is the total the spy should have counted, not an increase, so the second
    // start below passes 2.
    QCOMPARE(startBeside(socketName(dir), activated, 1), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);

    // And again: the first keeps listening.
    QCOMPARE(startBeside(socketName(dir), activated, 2), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 2);
}

void tst_Session::aSocketLeftByAKilledClockIsTakenOver()
{
#ifdef Q_OS_WIN
    QSKIP("a named pipe goes with its process");
#else
    QTemporaryDir dir;
    // What a killed clock leaves: the socket's file with nobody listening.
    QFile left(socketName(dir));
    // Opening for writing creates an ordinary empty file, enough to occupy the name without anyone
    // listening behind it.
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    SingleInstance next(socketName(dir));
    QCOMPARE(next.claim(), SingleInstance::Claim::First);

    // Getting First is not enough: a further start must also reach the new clock under the name it
    // took over.
    QSignalSpy activated(&next, &SingleInstance::activationRequested);
    QCOMPARE(startBeside(socketName(dir), activated, 1), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);
#endif
}

void tst_Session::garbageOnTheSocketActivatesNothing()
{
    QTemporaryDir dir;
    SingleInstance first(socketName(dir));
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);

    // The writer runs in a thread of its own: a pipe's write may complete only once the
    // server, here in this thread's event loop, has read it.
    std::atomic<bool> done = false;
    // A plain list shared by two threads: only the client writes to it, and it is read after
    // join().
    QStringList failures;
    std::jthread client([&] {
        // Three ways to be wrong: a word without a line end, a finished line with an unknown word,
        // and a hundred bytes with no line end at all.
        for (const QByteArray& garbage :
            { QByteArray("activate"), QByteArray("raise\n"), QByteArray(100, 'a') }) {
            QLocalSocket socket;
            socket.connectToServer(socketName(dir));
            if (!socket.waitForConnected(5000)) {
                failures << "connect: " + socket.errorString();
                continue;
            }
            socket.write(garbage);
            if (!socket.waitForBytesWritten(5000))
                failures << "write: " + socket.errorString();
            // Keeps the connection open for a moment, so the clock meets the bytes on a live
            // connection before it sees the end of it.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            socket.disconnectFromServer();
        }
        done = true;
    });
    // The waiting macro runs this thread's event loop, and that is what lets the clock read while
    // the client writes.
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    client.join();
    QCOMPARE(failures, QStringList {});
    // Gives a late signal time to arrive before the count of 0 is taken as proof.
    QTest::qWait(200);
    QCOMPARE(activated.count(), 0);
}

// "vantor --quit": the clock hears the request and answers it; whether the process then ends is
// seen from outside (the end-to-end tests), since this one runs on.
void tst_Session::quitRequest()
{
    QTemporaryDir dir;
    SingleInstance clock(socketName(dir));
    QSignalSpy quit(&clock, &SingleInstance::quitRequested);
    QSignalSpy activated(&clock, &SingleInstance::activationRequested);
    QCOMPARE(clock.claim(), SingleInstance::Claim::First);

    // -1 means that no answer has come yet. It is atomic because this thread polls it while the
    // other one is still running.
    std::atomic<int> result = -1;
    std::jthread asker([&] { result = int(SingleInstance::askToQuit(socketName(dir), 1500)); });
    // Waits with the event loop running; a plain QCOMPARE would look before the clock could read
    // the request.
    QTRY_COMPARE(quit.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(result != -1, 10000);
    asker.join();
    // This process did not end within the time given.
    QCOMPARE(SingleInstance::Quit(result.load()), SingleInstance::Quit::Failed);
    // A quit request must not count as a second start as well.
    QCOMPARE(activated.count(), 0);

    // The clock still hears the next start until it has ended.
    QCOMPARE(startBeside(socketName(dir), activated, 1), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);
}

// A clock that was stopped reads the request of a --quit that has since given up (and told its
// caller that the clock did not end): ending then would surprise whoever was told so.
void tst_Session::quitWhoseAskerGaveUpIsNotCarriedOut()
{
#ifdef Q_OS_WIN
    QSKIP("the Unix socket's requests");
#else
    QTemporaryDir dir;
    SingleInstance clock(socketName(dir));
    QSignalSpy quit(&clock, &SingleInstance::quitRequested);
    QCOMPARE(clock.claim(), SingleInstance::Claim::First);
    // No event loop runs while the request is made and given up: the clock is as if stopped.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size; qstrncpy() cuts a name that is too long and always ends it with a
    // zero, which strncpy() would not.
    qstrncpy(
        address.sun_path, QFile::encodeName(socketName(dir)).constData(), sizeof address.sun_path);
    // Succeeds although the clock has not accepted anything: the system puts the connection into
    // the listener's queue.
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL makes a broken connection an error return instead of a SIGPIPE, which would end
    // the test process.
    QCOMPARE(::send(fd, "quit\n", 5, MSG_NOSIGNAL), ssize_t(5));
    ::close(fd);
    // The first time the clock's event loop runs: it now finds both the request and the connection
    // already closed by its sender.
    QTest::qWait(500);
    QCOMPARE(quit.count(), 0);
#endif
}

void tst_Session::quitWithoutAClock_data()
{
    QTest::addColumn<QString>("left"); // what is found where the clock would listen
    QTest::addColumn<int>("result");
    QTest::newRow("nothing") << "" << int(SingleInstance::Quit::NotRunning);
#ifndef Q_OS_WIN
    // The socket's file is there but nobody listens, so a connection is refused. That means no
    // clock runs, as opposed to one that fails to end.
    QTest::newRow("the socket of a killed clock")
        << "stale" << int(SingleInstance::Quit::NotRunning);
    // The listener takes the connection into its queue but never reads or answers, so the request
    // runs into its time limit.
    QTest::newRow("a clock that does not answer") << "silent" << int(SingleInstance::Quit::Failed);
    QTest::newRow("a clock that does not know the request")
        << "old" << int(SingleInstance::Quit::Failed);
#endif
}

void tst_Session::quitWithoutAClock()
{
    QFETCH(QString, left);
    QFETCH(int, result);
    QTemporaryDir dir;
    const QString name = socketName(dir);
#ifndef Q_OS_WIN
    // -1 stands for no open listener; the closing at the end relies on it.
    int listener = -1;
    if (!left.isEmpty()) {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 8), 0);
        // Closing the descriptor does not remove the file that bind() made, which is just what a
        // killed clock leaves behind.
        if (left == "stale") {
            ::close(listener);
            listener = -1;
        }
    }
    // An old clock reads the request, does not know it, and closes the connection.
    std::jthread oldClock;
    if (left == "old") {
        // The descriptor is captured by value. The thread waits in accept() until askToQuit()
        // connects.
        oldClock = std::jthread([listener] {
            const int fd = ::accept(listener, nullptr, nullptr);
            char buffer[16];
            // The request is read before the connection is closed, so the asker sees its words
            // taken and the connection ended without a reply.
            [[maybe_unused]] const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            ::close(fd);
        });
    }
#endif
    QCOMPARE(int(SingleInstance::askToQuit(name, 1000)), result);
#ifndef Q_OS_WIN
    // Joined before the listener is closed, since the thread uses that descriptor.
    if (oldClock.joinable())
        oldClock.join();
    if (listener >= 0)
        ::close(listener);
#endif
}

// Where the name is not a path (no runtime folder), both starts must look in the same place,
// wherever each was started from.
void tst_Session::relativeNameReachesTheSameClock()
{
#ifdef Q_OS_WIN
    QSKIP("a pipe's name is no path");
#else
    QTemporaryDir here;
    QTemporaryDir elsewhere;
    // The process number keeps test programs that run at the same time apart, as this name does
    // not lie in a folder of its own.
    const QString name = QStringLiteral("vantor-test-%1").arg(QCoreApplication::applicationPid());
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so the later change also holds for the
    // thread that startBeside() begins.
    QVERIFY(QDir::setCurrent(here.path()));
    SingleInstance first(name);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const SingleInstance::Claim second = startBeside(name, activated, 1);
    // Put back before the results are compared, because a failed comparison returns and would
    // leave later tests in a folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(second, SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);
    // The lock file lies in the system's temporary folder, not in either of the test's own, so it
    // has to be removed by hand.
    QFile::remove(QDir(QDir::tempPath()).filePath(name + ".lock"));
#endif
}

// The start's request waits in the queue of a clock that is ending and never reads it: the start
// must not count that clock as the one running, or no clock runs at all.
void tst_Session::aStartAsTheClockEndsBecomesTheClock()
{
#ifdef Q_OS_WIN
    QSKIP("a local server moved between threads does not serve its pipe");
#endif
    QTemporaryDir dir;
    // Held in an optional so that the clock can be destroyed at a chosen moment, while the other
    // start is waiting.
    std::optional<SingleInstance> ending(std::in_place, socketName(dir));
    QCOMPARE(ending->claim(), SingleInstance::Claim::First);

    SingleInstance::Claim next = SingleInstance::Claim::Failed;
    std::unique_ptr<SingleInstance> nextClock;
    QThread* here = QThread::currentThread();
    std::jthread start([&] {
        // Made inside the thread so that claim() works there. A QObject can be pushed to another
        // thread only from the one it lives in, so the move also has to happen here, as the last
        // step.
        nextClock = std::make_unique<SingleInstance>(socketName(dir));
        next = nextClock->claim();
        // It goes on as the clock of this test's own thread.
        nextClock->moveToThread(here);
    });
    // No event loop runs here: the request is not read.
    QTest::qSleep(300);
    // The clock ends with the request still unread. The waiting start must notice this and try for
    // the place itself.
    ending.reset();
    // next and nextClock are written by the thread and may be read only from here on.
    start.join();
    QCOMPARE(next, SingleInstance::Claim::First);

    // And it is the clock a later start finds.
    QSignalSpy activated(&*nextClock, &SingleInstance::activationRequested);
    QCOMPARE(startBeside(socketName(dir), activated, 1), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);
}

void tst_Session::socketFolderIsTheUsersAlone_data()
{
    QTest::addColumn<QString>("runtime"); // how the runtime folder is: unset, 0700, 1777, other
    QTest::addColumn<QString>("privateFolder"); // what stands at vantor-UID beforehand
    QTest::addColumn<QString>("used"); // runtime, private, none
    QTest::newRow("the user's own") << "0700"
                                    << ""
                                    << "runtime";
    // Others may read this folder but not write to it, which is enough to accept it; the mode need
    // not be exactly 0700.
    QTest::newRow("the user's, readable") << "0755"
                                          << ""
                                          << "runtime";
    QTest::newRow("shared (1777)") << "1777"
                                   << ""
                                   << "private";
    // Write permission for the group alone already rules the folder out, just as write permission
    // for everybody does.
    QTest::newRow("writable by the group") << "0770"
                                           << ""
                                           << "private";
    QTest::newRow("another user's") << "other"
                                    << ""
                                    << "private";
    QTest::newRow("unset") << "unset"
                           << ""
                           << "private";
    QTest::newRow("a file") << "file"
                            << ""
                            << "private";
    // A private folder of the user's own is put right, not rejected: it starts as 0777 and must be
    // 0700 afterwards.
    QTest::newRow("private folder there, open to all") << "unset"
                                                       << "0777"
                                                       << "private";
    // When the private folder cannot be used either, there is no further choice and the result is
    // an empty path.
    QTest::newRow("private folder another user's") << "unset"
                                                   << "other"
                                                   << "none";
    // The link leads to a folder the user owns, yet it must be refused: what counts is what stands
    // at the path itself.
    QTest::newRow("a link where the private folder goes") << "unset"
                                                          << "link"
                                                          << "none";
}

void tst_Session::socketFolderIsTheUsersAlone()
{
#ifdef Q_OS_WIN
    QSKIP("a named pipe has no folder");
#else
    QFETCH(QString, runtime);
    QFETCH(QString, privateFolder);
    QFETCH(QString, used);
    // Only root may give a folder away, so these rows are skipped for ordinary users instead of
    // failing.
    if ((runtime == "other" || privateFolder == "other") && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    QTemporaryDir dir;
    const QString runtimePath = dir.filePath("run");
    const QString temporary = dir.filePath("tmp");
    QVERIFY(QDir().mkpath(temporary));
    const QByteArray r = QFile::encodeName(runtimePath);
    if (runtime == "file") {
        QFile f(runtimePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (runtime != "unset") {
        QCOMPARE(::mkdir(r.constData(), 0700), 0);
        // mkdir() takes the umask off the mode it is given, so chmod() sets the exact bits. The
        // row's text is read as octal: 0770 means full rights for owner and group.
        QCOMPARE(::chmod(r.constData(), runtime == "other" ? 0700 : runtime.toUInt(nullptr, 8)), 0);
        if (runtime == "other")
            QCOMPARE(::chown(r.constData(), 65534, 65534), 0);
    }
    const QString expectedPrivate
        = QDir(temporary).filePath(QStringLiteral("vantor-%1").arg(::geteuid()));
    const QByteArray p = QFile::encodeName(expectedPrivate);
    if (privateFolder == "link") {
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
        QCOMPARE(
            ::symlink(QFile::encodeName(dir.filePath("elsewhere")).constData(), p.constData()), 0);
    } else if (!privateFolder.isEmpty()) {
        QCOMPARE(::mkdir(p.constData(), 0700), 0);
        // Of the rows that come this far, the one with another owner gets 0700, so that ownership
        // alone is what rules it out; the other gets 0777.
        QCOMPARE(::chmod(p.constData(), privateFolder == "other" ? 0700 : 0777), 0);
        if (privateFolder == "other")
            QCOMPARE(::chown(p.constData(), 65534, 65534), 0);
    }

    // An unset runtime folder is passed as an empty string; in the row with a file, the path
    // exists but is no folder.
    const QString folder
        = SingleInstance::socketFolder(runtime == "unset" ? QString() : runtimePath, temporary);
    const QString expected = used == "runtime" ? runtimePath
        : used == "private"                    ? expectedPrivate
                                               : QString();
    QCOMPARE(folder, expected);
    if (used == "private") {
        struct stat info;
        // lstat() describes the entry itself; stat() would follow a link and report the folder
        // behind it.
        QCOMPARE(::lstat(p.constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(info.st_uid, ::geteuid());
    }
#endif
}

#ifndef Q_OS_WIN
namespace {
// A listening socket at path that nobody serves, as a stopped clock's.
int stoppedClock(const QString& path)
{
    // The caller owns the returned descriptor and must close it; -1 means that the socket could
    // not be set up. The queue length of 1 lets a few connections fill it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Connections to path that send nothing, as many as the listener's queue takes (or count).
QList<int> idleConnections(const QString& path, int count)
{
    // The descriptors belong to the caller, who closes them. The list may be shorter than asked
    // for, or empty, so callers check its size.
    QList<int> fds;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    for (int i = 0; i < count; ++i) {
        // Without SOCK_NONBLOCK, connect() would wait when the listener's queue is full. This way
        // it fails at once, and that failure ends the loop.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            break;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            break;
        }
        fds << fd;
    }
    return fds;
}
} // namespace
#endif

// A clock that is stopped (SIGSTOP), or so busy that its queue is full, is still the session's
// clock: a start must not take its socket.
void tst_Session::unansweredClockKeepsItsSocket()
{
#ifdef Q_OS_WIN
    QSKIP("a named pipe goes with its process");
#else
    QTemporaryDir dir;
    const QString path = socketName(dir);
    const int listener = stoppedClock(path);
    QVERIFY(listener >= 0);
    // Asks for far more than the queue of one holds, so the loop stops when the queue is full and
    // the start below finds no room.
    const QList<int> queued = idleConnections(path, 20);
    QVERIFY(!queued.isEmpty());
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    SingleInstance start(path);
    // Neither First, which would mean taking the place, nor AlreadyRunning, since nobody confirmed
    // the request.
    QCOMPARE(start.claim(), SingleInstance::Claim::Unanswered);

    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // The same inode shows that the path still leads to the listener's own file, not to a new
    // socket put in its place.
    QCOMPARE(after.st_ino, before.st_ino);
    for (int fd : queued)
        ::close(fd);
    ::close(listener);
#endif
}

void tst_Session::idleConnectionsAreClosed()
{
#ifdef Q_OS_WIN
    QSKIP("the Unix socket's connections");
#else
    QTemporaryDir dir;
    SingleInstance clock(socketName(dir));
    QSignalSpy activated(&clock, &SingleInstance::activationRequested);
    QCOMPARE(clock.claim(), SingleInstance::Claim::First);
    // More than the clock keeps, taken in as they come.
    QList<int> idle;
    const QDeadlineTimer deadline(10000);
    // One round gets only as many connections as the queue takes; the wait then lets the clock
    // accept them and make room. The deadline ends the loop if it never does.
    while (idle.size() < 40 && !deadline.hasExpired()) {
        idle << idleConnections(socketName(dir), int(40 - idle.size()));
        QTest::qWait(20);
    }
    QCOMPARE(idle.size(), 40);

    // Forty silent connections must not keep a real start from being heard.
    QCOMPARE(startBeside(socketName(dir), activated, 1), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);

    // Every one that sent nothing is closed by the clock.
    const auto allClosed = [&] {
        for (int fd : idle) {
            char byte;
            // MSG_DONTWAIT returns at once. 0 means that the clock has closed the connection,
            // EAGAIN that it is still open; any other error counts as closed.
            const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return false;
        }
        return true;
    };
    // The clock closes idle connections by time, so the test allows four times that span and keeps
    // the event loop running meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(allClosed(), SingleInstance::idleTimeoutMs * 4);
    for (int fd : idle)
        ::close(fd);
#endif
}

// With no descriptor left, the clock cannot take the connections that wait; the listener then
// stays ready, and a clock that asks again at once spins on it.
void tst_Session::outOfDescriptorsDoesNotSpin()
{
#ifdef Q_OS_WIN
    QSKIP("the Unix socket's connections");
#else
    QTemporaryDir dir;
    SingleInstance clock(socketName(dir));
    QSignalSpy activated(&clock, &SingleInstance::activationRequested);
    QCOMPARE(clock.claim(), SingleInstance::Claim::First);

    rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Waiting connections, then every descriptor left taken.
    const QList<int> waiting = idleConnections(socketName(dir), 4);
    // No event loop has run since claim(), so these four are still in the queue when the
    // descriptors run out.
    QCOMPARE(waiting.size(), 4);
    // Asks for the lowest free descriptor number. The limit is about numbers, so with 20 free here
    // it becomes 28, and the numbers up to 27 can still be given out.
    const int highest = ::fcntl(0, F_DUPFD, 0);
    ::close(highest);
    // Only the soft limit is lowered. The hard one stays, because an ordinary user could not raise
    // it again afterwards.
    const rlimit low { rlim_t(highest + 8), limit.rlim_max };
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    QList<int> filler;
    // Opens until it fails, so the loop ends exactly when no descriptor is left for the clock to
    // accept with.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        filler << fd;

    // The dispatcher signals awake each time it comes back from waiting, so counting those signals
    // shows how busy the event loop is.
    int wakes = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection counting
        = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [&] { ++wakes; });
    QTest::qWait(1000);
    // The connected lambda writes to a local variable, so the connection must not outlive this
    // function.
    disconnect(counting);

    // Descriptors and limit are given back before the count is checked: a failed check returns,
    // and later tests would then have none to open.
    for (int fd : filler)
        ::close(fd);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    // A clock that waits for descriptors wakes a few times a second; one that spins, thousands.
    QVERIFY2(wakes < 200, qPrintable(QString::number(wakes)));

    // With descriptors again, it answers as before.
    QCOMPARE(startBeside(socketName(dir), activated, 1), SingleInstance::Claim::AlreadyRunning);
    QCOMPARE(activated.count(), 1);
    for (int fd : waiting)
        ::close(fd);
#endif
}

// Needs no display; QCoreApplication supplies the event loop and the application name that the
// lock contents above are built from.
QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"
