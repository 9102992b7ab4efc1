#include "shared/settings/currentsettings.h"
#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsfile.h"
#include "shared/settings/settingsstore.h"
#include "support/testsettings.h"

#include <QDateTime>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
// winmm's PlaySound macro would otherwise rename the PlaySound setting.
#undef PlaySound
#endif

class tst_Settings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyStoreGivesTheDefaults();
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
    using namespace Catalogue;
    QMap<QString, QString> keys;
    const SettingsStore store;
    for (const SettingKey& key : { Top, Left, OnTop, BGcolor, FGcolor, DotColor, ChangeColor,
             ThinBorder, ShowTime, Hour24, ShowSeconds, Morning, Midday, Afternoon, Night,
             PlaySound, WAVname, M2A, A2M, Splash }) {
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
    QCOMPARE(s.OnTop, d.OnTop);
    QCOMPARE(s.ChangeColor, d.ChangeColor);
    QCOMPARE(s.ThinBorder, d.ThinBorder);
    QCOMPARE(s.ShowTime, d.ShowTime);
    QCOMPARE(s.Hour24, d.Hour24);
    QCOMPARE(s.ShowSeconds, d.ShowSeconds);
    QCOMPARE(s.PlaySound, d.PlaySound);
    QCOMPARE(s.Morning, d.Morning);
    QCOMPARE(s.Midday, d.Midday);
    QCOMPARE(s.Afternoon, d.Afternoon);
    QCOMPARE(s.Night, d.Night);
    QCOMPARE(s.WAVname, d.WAVname);
    QCOMPARE(s.BGcolor, d.BGcolor);
    QCOMPARE(s.FGcolor, d.FGcolor);
    QCOMPARE(s.DotColor, d.DotColor);
    QCOMPARE(s.M2A, d.M2A);
    QCOMPARE(s.A2M, d.A2M);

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
    QVERIFY(HeldValue::fromText(QStringLiteral("-1")).isOn(false)); // any non-zero number is on
    QVERIFY(!HeldValue::fromText(QStringLiteral("0")).isOn(true));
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

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
