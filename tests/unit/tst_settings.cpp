#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsfile.h"
#include "shared/settings/settingsstore.h"
#include "support/currenttext.h"
#include "support/testsettings.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <qt_windows.h>
// winmm's PlaySound macro would otherwise rename the PlaySound setting.
#undef PlaySound
#endif

class tst_Settings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyStoreGivesTheDefaults();
    void okWritesTheOptionsInTheirOrder();
    void textsSurviveARestart_data();
    void textsSurviveARestart();
    void hostileTextFallsBackToTheDefault_data();
    void hostileTextFallsBackToTheDefault();
    void heldFlagTellsTextFromNumber();
    void unwritableStoreIsReported();
    void storedTextIsNeverATypedValue_data();
    void storedTextIsNeverATypedValue();
    void unreadableLinesAreNoWriteFailure_data();
    void unreadableLinesAreNoWriteFailure();
    void fileFormatMatchesQtsOwn_data();
    void fileFormatMatchesQtsOwn();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void largeFileIsReadInPartAndNeverWritten();
    void lockOfAnotherProcessFailsTheSave_data();
    void lockOfAnotherProcessFailsTheSave();

private:
    // The settings file as an outside edit leaves it.
    void writeFile(const QByteArray& text);
    QMap<QString, QString> everyKey() const;

    TestSettings m_settings;
    int m_edits = 0;
};

void tst_Settings::writeFile(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(m_settings.filePath()).path());
    QFile file(m_settings.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(text) == text.size());
    // QSettings reads a file again only when its size or time changed: give each edit its own time.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 - ++m_edits),
        QFileDevice::FileModificationTime));
}

// Every key of the catalogue as a fresh run reads it, "-" for absent.
QMap<QString, QString> tst_Settings::everyKey() const
{
    QMap<QString, QString> keys;
    const SettingsStore store;
    for (const SettingKey& key : Catalogue::all) {
        if (key.section == Catalogue::reminderSection)
            continue;
        const QString section = QString::fromLatin1(key.section);
        const QString name = QString::fromLatin1(key.key);
        keys.insert(section + u'/' + name, store.read(section, name, QStringLiteral("-")));
    }
    return keys;
}

void tst_Settings::emptyStoreGivesTheDefaults()
{
    TestSettings::clear();
    globals::Current = {};
    globals::readOptions(SettingsStore());
    const CurrentSettings& s = globals::Current;
    const CurrentSettings d = globals::defaultSettings();
    QCOMPARE(describeSettings(s), describeSettings(d));

    // And the defaults themselves are the catalogue's: white on black would be a silent swap.
    QCOMPARE(d.BGcolor, 16777215);
    QCOMPARE(d.FGcolor, 0);
    QCOMPARE(d.DotColor, 255);
    QCOMPARE(d.A2M, 16777215);
    QCOMPARE(d.Morning, QStringLiteral("8"));
    QCOMPARE(d.Night, QStringLiteral("20"));
    QVERIFY(CurrentSettings::flagOn(d.ChangeColor, Catalogue::ChangeColor));
    QVERIFY(CurrentSettings::flagOn(d.ShowTime, Catalogue::ShowTime));
    QVERIFY(!CurrentSettings::flagOn(d.OnTop, Catalogue::OnTop));
    QCOMPARE(SettingsStore().read(Catalogue::Splash), QStringLiteral("1"));
    QCOMPARE(SettingsStore().read(Catalogue::Top), QStringLiteral("100"));
}

// OK has always written these options in this order; a new option takes its own place without
// moving them.
void tst_Settings::okWritesTheOptionsInTheirOrder()
{
    const QStringList known { "ChangeColor", "Morning", "Midday", "Afternoon", "Night", "OnTop",
        "ShowTime", "24hour", "ShowSeconds", "PlaySound", "WAVname", "M2A", "A2M", "BGcolor",
        "FGcolor", "DotColor", "ThinBorder" };
    QStringList written;
    for (const SettingKey& key : Catalogue::optionsWriteOrder) {
        if (known.contains(QLatin1String(key.key)))
            written << QLatin1String(key.key);
    }
    QCOMPARE(written, known);
}

void tst_Settings::textsSurviveARestart_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("white") << "Options"
                           << "BGcolor"
                           << "16777215";
    QTest::newRow("red") << "Options"
                         << "DotColor"
                         << "255";
    QTest::newRow("black") << "Options"
                           << "FGcolor"
                           << "0";
    QTest::newRow("flag on") << "Options"
                             << "ShowSeconds"
                             << "1";
    QTest::newRow("key starting with a digit") << "Options"
                                               << "24hour"
                                               << "1";
    QTest::newRow("hour") << "Options"
                          << "Morning"
                          << "8";
    QTest::newRow("empty path") << "Options"
                                << "WAVname"
                                << "";
    QTest::newRow("path with comma and backslash") << "Options"
                                                   << "WAVname"
                                                   << "C:\\Sounds\\a, b.wav";
    QTest::newRow("twips") << "Position"
                           << "Top"
                           << "1500";
}

void tst_Settings::textsSurviveARestart()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    TestSettings::clear();
    {
        SettingsStore store;
        store.write(section, key, text);
        QVERIFY(store.commit());
    }
    // A new store object reads what a new run of the program would read.
    QCOMPARE(SettingsStore().read(section, key, QStringLiteral("absent")), text);
#ifndef Q_OS_WIN
    // Stored as plain text, not as a typed value that another reader would not understand.
    if (!text.isEmpty() && !text.contains(u','))
        QVERIFY2(m_settings.fileText().contains(
                     key + u'=' + QString(text).replace(u'\\', QStringLiteral("\\\\"))),
            qPrintable(m_settings.fileText()));
#endif
}

void tst_Settings::hostileTextFallsBackToTheDefault_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("number then letters") << "12abc";
    QTest::newRow("huge") << "99999999999999999999";
    QTest::newRow("ten thousand characters") << QString(10000, u'9');
    QTest::newRow("list") << "1, 2";
}

void tst_Settings::hostileTextFallsBackToTheDefault()
{
    QFETCH(QString, text);
    // Colours that do not fit 32 bits, and text that is no number at all, mean the default.
    QCOMPARE(CurrentSettings::colourValue(text, Catalogue::BGcolor), 16777215);
    QCOMPARE(CurrentSettings::colourValue(text, Catalogue::DotColor), 255);
    QCOMPARE(CurrentSettings::flagOn(HeldValue::fromText(text), Catalogue::ChangeColor),
        strictNumber(text).has_value() ? *strictNumber(text) != 0 : true);
    if (!strictNumber(text))
        QCOMPARE(CurrentSettings::hourValue(text, Catalogue::Night), 20.0);
}

void tst_Settings::heldFlagTellsTextFromNumber()
{
    const HeldValue stored = HeldValue::fromText(QStringLiteral("1"));
    const HeldValue applied = HeldValue::fromNumber(1);
    QVERIFY(stored.isText());
    QVERIFY(!applied.isText());
    QCOMPARE(stored.number(), applied.number());
    QVERIFY(!HeldValue::fromText(QStringLiteral("abc")).number().has_value());
    // Any number but 0 is on, whatever the default; 0 is off.
    QVERIFY(CurrentSettings::flagOn(HeldValue::fromText(QStringLiteral("-1")), Catalogue::OnTop));
    QVERIFY(
        !CurrentSettings::flagOn(HeldValue::fromText(QStringLiteral("0")), Catalogue::ChangeColor));
    QCOMPARE(CurrentSettings::colourValue(QStringLiteral("-1"), Catalogue::BGcolor), -1);
}

void tst_Settings::unwritableStoreIsReported()
{
#ifdef Q_OS_WIN
    QSKIP("the registry key cannot be made unwritable from a test");
#else
    // A file where the settings folder should be stops every writer, root included.
    TestSettings::clear();
    QFile::remove(m_settings.filePath());
    QDir(m_settings.folder()).rmdir(QStringLiteral("Vantor"));
    QFile blocker(m_settings.folder() + QStringLiteral("/Vantor"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsStore store;
    store.write(Catalogue::Top, QStringLiteral("1500"));
    QVERIFY(!store.commit());
    QVERIFY(store.location().endsWith(QStringLiteral("Vantor/Vantor.conf")));
    QVERIFY(blocker.remove());
#endif
}

void tst_Settings::storedTextIsNeverATypedValue_data()
{
    // The line in the settings file, the same value as the registry holds it, and the text read.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    // QSettings' own reader would build an int 7 from this, the bytes of a QDataStream.
    const QString variant = QStringLiteral("@Variant(") + QString(QChar(0)).repeated(3) + QChar(2)
        + QString(QChar(0)).repeated(4) + QChar(7) + u')';
    QTest::newRow("variant") << QByteArray(R"(DotColor=@Variant(\0\0\0\x2\0\0\0\0\a))") << variant
                             << variant;
    QTest::newRow("byte array") << QByteArray("DotColor=@ByteArray(7)") << "@ByteArray(7)"
                                << "@ByteArray(7)";
    QTest::newRow("rectangle") << QByteArray("DotColor=@Rect(1 2 3 4)") << "@Rect(1 2 3 4)"
                               << "@Rect(1 2 3 4)";
    QTest::newRow("size") << QByteArray("DotColor=@Size(7 7)") << "@Size(7 7)"
                          << "@Size(7 7)";
    QTest::newRow("invalid") << QByteArray("DotColor=@Invalid()") << "@Invalid()"
                             << "@Invalid()";
    QTest::newRow("list of variants") << QByteArray("DotColor=@Point(1 2), 3") << "@Point(1 2), 3"
                                      << "@Point(1 2), 3";
    // What QSettings itself writes for a text that begins with "@".
    QTest::newRow("doubled at") << QByteArray("DotColor=@@Variant(7)") << "@@Variant(7)"
                                << "@Variant(7)";
}

void tst_Settings::storedTextIsNeverATypedValue()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, raw);
    QFETCH(QString, text);
#ifdef Q_OS_WIN
    TestSettings::clear();
    for (const auto& [name, value] :
        { std::pair { L"DotColor", raw }, std::pair { L"Morning", QStringLiteral("7") } }) {
        const std::wstring data = value.toStdWString();
        QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Vantor\\Vantor\\Options", name,
                     REG_SZ, data.c_str(), DWORD((data.size() + 1) * sizeof(wchar_t))),
            LONG(ERROR_SUCCESS));
    }
#else
    Q_UNUSED(raw);
    writeFile("[Options]\n" + line + "\nMorning=7\n");
#endif
    QCOMPARE(SettingsStore().read(Catalogue::DotColor), text);
    QCOMPARE(CurrentSettings::colourValue(
                 SettingsStore().read(Catalogue::DotColor), Catalogue::DotColor),
        255);

    // A save keeps the text as it was read, and in a form that still reads as that text.
    {
        SettingsStore store;
        store.write(Catalogue::ShowSeconds, QStringLiteral("1"));
        QVERIFY(store.commit());
    }
    QCOMPARE(SettingsStore().read(Catalogue::DotColor), text);
    QCOMPARE(SettingsStore().read(Catalogue::Morning), QStringLiteral("7"));
}

void tst_Settings::unreadableLinesAreNoWriteFailure_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("line without =") << QByteArray("[Options]\nMorning=7\nsomething typed by hand\n"
                                                  "[Position]\nLeft=300\n");
    QTest::newRow("header without its bracket") << QByteArray(
        "[Options]\nMorning=7\n[Options\\\nShowSeconds=1\nNight=22\n[Position]\nLeft=300\n");
    QTest::newRow("header without a name") << QByteArray("[Options]\nMorning=7\n[]\nNight=22\n"
                                                         "[Position]\nLeft=300\n");
    QTest::newRow("empty key") << QByteArray("[Options]\nMorning=7\n=5\n[Position]\nLeft=300\n");
    QTest::newRow("open quote") << QByteArray("[Options]\nMorning=\"7\n[Position]\nLeft=300\n");
}

// A hand edit that the file's reader cannot make sense of: the save still stores what was asked
// and keeps every key as it was read, no key that read as absent appears, and the file is
// well-formed afterwards. Said once in the log.
void tst_Settings::unreadableLinesAreNoWriteFailure()
{
#ifdef Q_OS_WIN
    QSKIP("the registry has no lines to misread");
#endif
    QFETCH(QByteArray, file);
    writeFile(file);
    int complaints = 0;
    static int* counter = nullptr;
    counter = &complaints;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString&) {
              if (QByteArrayView(context.category) == "vantor.settings")
                  ++*counter;
          });

    // The store that saves is the first to read the file, as at the program's start.
    std::optional<SettingsStore> saver(std::in_place);
    const QMap<QString, QString> before = everyKey();
    {
        SettingsStore& store = *saver;
        store.write(Catalogue::Top, QStringLiteral("1500"));
        store.write(Catalogue::ShowSeconds, QStringLiteral("0"));
        QVERIFY2(store.commit(), "a parse complaint is no write failure");
        saver.reset();
    }
    QMap<QString, QString> expected = before;
    expected["Position/Top"] = QStringLiteral("1500");
    expected["Options/ShowSeconds"] = QStringLiteral("0");
    const QMap<QString, QString> after = everyKey();
    qInstallMessageHandler(previous);

    QCOMPARE(after, expected);
    QCOMPARE(after["Position/Left"], QStringLiteral("300"));
    QVERIFY(!SettingsFile::parse(m_settings.fileText().toUtf8()).malformed);
    QCOMPARE(complaints, 1);
}

void tst_Settings::fileFormatMatchesQtsOwn_data()
{
    QTest::addColumn<QString>("text");
    for (const char* t :
        { "plain", "a,b", "1, 2", " lead", "trail ", "semi;colon", "eq=ual", "quo\"te",
            "back\\slash", "@at", "@@two", "tab\there", "new\nline", "#hash", "[x]", "" })
        QTest::newRow(t) << QString::fromLatin1(t);
    QTest::newRow("non-ASCII") << QStringLiteral("C:\\Klänge\\☃.wav");
    QTest::newRow("control and digit") << QStringLiteral("\x01"
                                                         "1");
}

// Files of earlier builds, written by QSettings' native format, read the same; files written now
// read the same with QSettings' native format.
void tst_Settings::fileFormatMatchesQtsOwn()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry");
#endif
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString native = dir.filePath(QStringLiteral("native.conf"));
    {
        QSettings qt(native, QSettings::NativeFormat);
        qt.setValue(QStringLiteral("Options/WAVname"), text);
        qt.setValue(QStringLiteral("Options/24hour"), QStringLiteral("1"));
        qt.setValue(QStringLiteral("top"), text);
    }
    QFile file(native);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SettingsFile::Parsed parsed = SettingsFile::parse(file.readAll());
    QVERIFY(!parsed.malformed);
    QCOMPARE(parsed.values.value(QStringLiteral("Options/WAVname")).toString(), text);
    QCOMPARE(parsed.values.value(QStringLiteral("Options/24hour")).toString(), QStringLiteral("1"));
    QCOMPARE(parsed.values.value(QStringLiteral("top")).toString(), text);
    QCOMPARE(parsed.values.size(), 3);

    const QString ours = dir.filePath(QStringLiteral("ours.conf"));
    QFile out(ours);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(SettingsFile::serialise(parsed.values));
    out.close();
    QSettings qt(ours, QSettings::NativeFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    QCOMPARE(qt.value(QStringLiteral("Options/WAVname")).toString(), text);
    QCOMPARE(qt.value(QStringLiteral("top")).toString(), text);
    QCOMPARE(SettingsFile::parse(SettingsFile::serialise(parsed.values)).values, parsed.values);
}

void tst_Settings::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    // Standing in for a link to /dev/zero: a save that went through a link to a device would, run
    // as root, put a file in the device's place for the whole machine.
    QTest::newRow("link to a FIFO") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to nothing") << "dangling";
}

// Opening a FIFO waits for a writer and /dev/zero never ends: either hung the start for good.
// The store reads as empty, a save fails, and the thing stays as it was.
void tst_Settings::onlyARegularFileIsRead()
{
#ifdef Q_OS_WIN
    QSKIP("the registry has no files");
#else
    QFETCH(QString, kind);
    const QString file = m_settings.filePath();
    QFile::remove(file);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray native = QFile::encodeName(file);
    if (kind == "fifo")
        QCOMPARE(mkfifo(native.constData(), 0600), 0);
    else if (kind == "link")
        QVERIFY(mkfifo(QFile::encodeName(m_settings.folder() + QStringLiteral("/fifo")).constData(),
                    0600)
                == 0
            && QFile::link(m_settings.folder() + QStringLiteral("/fifo"), file));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(file));
    else
        QVERIFY(QFile::link(m_settings.folder() + QStringLiteral("/nowhere"), file));

    QString top, showTime;
    bool saved = true;
    QThread* reader = QThread::create([&] {
        SettingsStore store;
        top = store.read(Catalogue::Top);
        showTime = store.read(Catalogue::ShowTime);
        store.write(Catalogue::Top, QStringLiteral("1500"));
        saved = store.commit();
    });
    reader->start();
    const bool done = reader->wait(10000);
    if (!done && (kind == "fifo" || kind == "link")) {
        // Lets the blocked reader see the end of the FIFO, so that the thread can end.
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        reader->wait(10000);
    }
    delete reader;
    QVERIFY2(done, "the store hung on the settings file");
    QCOMPARE(top, Catalogue::Top.defaultText());
    QCOMPARE(showTime, Catalogue::ShowTime.defaultText());
    QVERIFY2(!saved, "a save went through a file that is none");

    struct stat after { };
    QCOMPARE(::lstat(native.constData(), &after), 0);
    if (kind == "fifo")
        QVERIFY(S_ISFIFO(after.st_mode));
    else if (kind == "link")
        QVERIFY(S_ISLNK(after.st_mode) && QFileInfo(file).symLinkTarget().endsWith("/fifo"));
    else if (kind == "folder")
        QVERIFY(S_ISDIR(after.st_mode));
    else
        QVERIFY(S_ISLNK(after.st_mode));
    QVERIFY(!QFileInfo::exists(m_settings.folder() + QStringLiteral("/nowhere")));
    QFile::remove(m_settings.folder() + QStringLiteral("/fifo"));
    if (kind == "folder")
        QVERIFY(QDir(file).removeRecursively());
    else
        QVERIFY(QFile::remove(file));
#endif
}

// A settings file of many megabytes made each start and each save take seconds and a gigabyte.
// The first megabyte is read; a save is refused rather than cutting the file down to it.
void tst_Settings::largeFileIsReadInPartAndNeverWritten()
{
#ifdef Q_OS_WIN
    QSKIP("the registry has no files");
#else
    QByteArray text = "[Options]\nMorning=7\n\n[Padding]\n";
    for (int i = 0; text.size() <= 2 * 1024 * 1024; ++i)
        text += "k" + QByteArray::number(i) + "=1\n";
    text += "\n[Position]\nLeft=300\n";
    writeFile(text);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is larger than 1 MB")));
    {
        SettingsStore store;
        QCOMPARE(store.read(Catalogue::Morning), QStringLiteral("7"));
        // Past the first megabyte: as if absent.
        QCOMPARE(store.read(Catalogue::Left), Catalogue::Left.defaultText());
        store.write(Catalogue::Top, QStringLiteral("1500"));
        QVERIFY2(!store.commit(), "a save would cut the file down to what was read");
    }
    QFile file(m_settings.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll() == text, "the file changed");
    file.close();

    // Put right by hand, the file reads and saves again.
    writeFile("[Options]\nMorning=7\n");
    SettingsStore store;
    store.write(Catalogue::Top, QStringLiteral("1500"));
    QVERIFY(store.commit());
    QCOMPARE(TestSettings::value("Position", "Top"), QStringLiteral("1500"));
    QCOMPARE(TestSettings::value("Options", "Morning"), QStringLiteral("7"));
#endif
}

void tst_Settings::lockOfAnotherProcessFailsTheSave_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("saved");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("another computer's") << QByteArray("4242\nvantor\nelsewhere.example\n") << false;
    QTest::newRow("a live process's here") << QByteArray::number(QCoreApplication::applicationPid())
            + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' + host
            + '\n' << false;
    QTest::newRow("a dead process's here") << "999999\nvantor\n" + host + '\n' << true;
}

// QSettings waits for a lock until it is stale, 30 seconds for a live one, on the thread that
// draws every window: the clock froze on Save position. A lock that QLockFile takes for live
// fails the save at once; a stale one is removed and the save goes on.
void tst_Settings::lockOfAnotherProcessFailsTheSave()
{
#ifdef Q_OS_WIN
    QSKIP("the registry has no lock file");
#else
    QFETCH(QByteArray, lock);
    QFETCH(bool, saved);
    writeFile("[Options]\nMorning=7\n");
    const QString lockPath = m_settings.filePath() + QStringLiteral(".lock");
    {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(lock) == lock.size());
    }
    {
        SettingsStore store;
        store.write(Catalogue::Top, QStringLiteral("1500"));
        QCOMPARE(store.commit(), saved);
    }
    QCOMPARE(TestSettings::contains("Position", "Top"), saved);
    QCOMPARE(QFile::exists(lockPath), !saved);
    QFile::remove(lockPath);
#endif
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
