#include "session/commandline.h"
#include "session/platformchoice.h"
#include "session/settingsleftovers.h"
#include "session/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

class tst_Session : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data();
    void commandLine();
    void platform_data();
    void platform();
    void leftoversOfAKilledSave_data();
    void leftoversOfAKilledSave();
    void temporariesStayWhileALockIsHeld();
    void leftoversWithoutAFolder();
    void secondStartTellsTheFirst();
    void aSocketLeftByAKilledClockIsTakenOver();
    void garbageOnTheSocketActivatesNothing();
};

void tst_Session::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a part of it
    QTest::addColumn<QString>("errorMessage"); // a part of it
    QTest::addColumn<bool>("platformGiven");

    const QString none;
    QTest::newRow("no arguments") << QStringList { "vantor" } << true << 0 << none << none << false;
    QTest::newRow("--help") << QStringList { "vantor", "--help" } << false << 0 << "--version"
                            << none << false;
    QTest::newRow("-h names the program") << QStringList { "/usr/bin/vantor", "-h" } << false << 0
                                          << "Usage: vantor [options]" << none << false;
    QTest::newRow("--version") << QStringList { "vantor", "--version" } << false << 0
                               << "Vantor 1.2.5\n"
                               << none << false;
    QTest::newRow("-v") << QStringList { "vantor", "-v" } << false << 0 << "Vantor 1.2.5\n"
                        << none << false;
    QTest::newRow("unknown long option") << QStringList { "vantor", "--frobnicate" } << false << 2
                                         << none << "Unknown option 'frobnicate'" << false;
    QTest::newRow("unknown short option")
        << QStringList { "vantor", "-q" } << false << 2 << none << "Unknown option 'q'" << false;
    QTest::newRow("unknown after a good one") << QStringList { "vantor", "--version", "--nope" }
                                              << false << 2 << none << "'nope'" << false;
    QTest::newRow("an argument") << QStringList { "vantor", "alarm.wav" } << false << 2 << none
                                 << "Unexpected argument 'alarm.wav'" << false;
    QTest::newRow("help names no Qt option")
        << QStringList { "vantor", "--help" } << false << 0 << "-v, --version" << none << false;
    QTest::newRow("Qt's -platform")
        << QStringList { "vantor", "-platform", "xcb" } << true << 0 << none << none << true;
    QTest::newRow("Qt's -platform=")
        << QStringList { "vantor", "-platform=offscreen" } << true << 0 << none << none << true;
    QTest::newRow("Qt's -style and -reverse")
        << QStringList { "vantor", "-style", "fusion", "-reverse" } << true << 0 << none << none
        << false;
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
    if (output.isEmpty())
        QCOMPARE(c.output, QString());
    else
        QVERIFY2(c.output.contains(output), qPrintable(c.output));
    if (errorMessage.isEmpty()) {
        QCOMPARE(c.errorMessage, QString());
    } else {
        QVERIFY2(c.errorMessage.contains(errorMessage), qPrintable(c.errorMessage));
        QVERIFY2(c.errorMessage.contains("--help"), qPrintable(c.errorMessage));
    }
    QCOMPARE(c.platformGiven, platformGiven);
    // Qt's own options stay out of the help.
    QVERIFY(!c.output.contains("platform"));
}

void tst_Session::platform_data()
{
    QTest::addColumn<QString>("env");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("asked");

    using R = PlatformChoice::Route;
#ifdef Q_OS_WIN
    QTest::newRow("Windows has one platform")
        << "" << false << "" << false << int(R::AsIs) << false;
#else
    QTest::newRow("X server answers") << "" << false << ":0" << true << int(R::X11) << true;
    QTest::newRow("Xwayland on another display")
        << "" << false << ":7.0" << true << int(R::X11) << true;
    QTest::newRow("X server silent") << "" << false << ":0" << false << int(R::NoX11) << true;
    QTest::newRow("no DISPLAY") << "" << false << "" << true << int(R::NoX11) << false;
    QTest::newRow("user chose wayland")
        << "wayland" << false << "" << false << int(R::AsIs) << false;
    QTest::newRow("user chose offscreen, X there")
        << "offscreen" << false << ":0" << true << int(R::AsIs) << false;
    QTest::newRow("-platform on the command line")
        << "" << true << "" << false << int(R::AsIs) << false;
#endif
}

void tst_Session::platform()
{
    QFETCH(QString, env);
    QFETCH(bool, argument);
    QFETCH(QString, display);
    QFETCH(bool, answers);
    QFETCH(int, route);
    QFETCH(bool, asked);

    QStringList probed;
    const PlatformChoice c = PlatformChoice::decide(env, argument, display, [&](const QString& d) {
        probed << d;
        return answers;
    });
    QCOMPARE(int(c.route), route);
    QCOMPARE(probed, asked ? QStringList { display } : QStringList {});
    if (c.route == PlatformChoice::Route::NoX11) {
        QVERIFY(!c.message.contains(u'\n'));
        QVERIFY2(c.message.contains("X server"), qPrintable(c.message));
        if (!display.isEmpty())
            QVERIFY2(c.message.contains(display), qPrintable(c.message));
    } else {
        QCOMPARE(c.message, QString());
    }
}

namespace {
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

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray me = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + host + '\n';
    QTest::newRow("empty lock, just written") << "Vantor.conf.lock" << QByteArray() << 1 << false;
    QTest::newRow("empty lock, older than a save can take")
        << "Vantor.conf.lock" << QByteArray() << 60 << true;
    QTest::newRow("lock of a dead clock") << "Vantor.conf.lock"
                                          << "999999\nvantor\n" + host + "\n"
                                          << 5 << true;
    QTest::newRow("lock naming a live process that is no clock")
        << "Vantor.conf.lock"
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nvantor\n" + host + "\n"
        << 5 << true;
    QTest::newRow("lock held by a live process here") << "Vantor.conf.lock" << me << 5 << false;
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
    QTest::newRow("temporary of mixed case")
        << "Vantor.conf.QxWzRt" << QByteArray("[Opt") << 1 << true;
    QTest::newRow("temporary written after the start")
        << "Vantor.conf.aQbRcS" << QByteArray("[Position]") << -5 << false;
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
    const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-10);
    writeFile(dir.filePath(name), contents, started.addSecs(-ageSeconds));
    if (name != "Vantor.conf")
        writeFile(settings, "[Options]\nOnTop=1\n", started.addSecs(-100));

    const QStringList gone = clearSettingsLeftovers(settings, started);
    QCOMPARE(gone, removed ? QStringList { name } : QStringList {});
    QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
    QVERIFY(QFile::exists(settings));

    if (name == "Vantor.conf.lock" && removed) {
        // The point of it all: the next save takes the lock at once instead of waiting.
        QLockFile lock(dir.filePath(name));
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
    QCOMPARE(clearSettingsLeftovers(
                 dir.filePath("never/made/Vantor.conf"), QDateTime::currentDateTimeUtc()),
        QStringList {});
    QCOMPARE(clearSettingsLeftovers(QString(), QDateTime::currentDateTimeUtc()), QStringList {});
}

namespace {
QString socketName(const QTemporaryDir& dir)
{
#ifdef Q_OS_WIN
    return QStringLiteral("vantor-test-") + QFileInfo(dir.path()).fileName();
#else
    return dir.filePath("clock");
#endif
}
} // namespace

void tst_Session::secondStartTellsTheFirst()
{
    QTemporaryDir dir;
    SingleInstance first(socketName(dir));
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);

    // The second start waits for the first to have read its request, which needs the first's
    // event loop: it runs in a thread of its own, as it would in a process of its own.
    SingleInstance::Claim second = SingleInstance::Claim::Failed;
    std::thread start([&] { second = SingleInstance(socketName(dir)).claim(); });
    QTRY_COMPARE(activated.count(), 1);
    start.join();
    QCOMPARE(second, SingleInstance::Claim::AlreadyRunning);

    // And again: the first keeps listening.
    std::thread again([&] { second = SingleInstance(socketName(dir)).claim(); });
    QTRY_COMPARE(activated.count(), 2);
    again.join();
    QCOMPARE(second, SingleInstance::Claim::AlreadyRunning);
}

void tst_Session::aSocketLeftByAKilledClockIsTakenOver()
{
#ifdef Q_OS_WIN
    QSKIP("a named pipe goes with its process");
#else
    QTemporaryDir dir;
    // What a killed clock leaves: the socket's file with nobody listening.
    QFile left(socketName(dir));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    SingleInstance next(socketName(dir));
    QCOMPARE(next.claim(), SingleInstance::Claim::First);

    QSignalSpy activated(&next, &SingleInstance::activationRequested);
    SingleInstance::Claim second = SingleInstance::Claim::Failed;
    std::thread start([&] { second = SingleInstance(socketName(dir)).claim(); });
    QTRY_COMPARE(activated.count(), 1);
    start.join();
    QCOMPARE(second, SingleInstance::Claim::AlreadyRunning);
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
    QStringList failures;
    std::thread client([&] {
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
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            socket.disconnectFromServer();
        }
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    client.join();
    QCOMPARE(failures, QStringList {});
    QTest::qWait(200);
    QCOMPARE(activated.count(), 0);
}

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"
