#include "shared/globals.h"
#include "shared/numbertext.h"
#include "shared/settingsstore.h"
#include "support/testsettings.h"

#include <QTest>

class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyStoreGivesTheDefaults();
    void textsSurviveARestart_data();
    void textsSurviveARestart();
    void hostileTextFallsBackToTheDefault_data();
    void hostileTextFallsBackToTheDefault();
    void heldFlagTellsTextFromNumber();
    void unwritableStoreIsReported();

private:
    TestSettings m_settings;
};

void tst_Settings::emptyStoreGivesTheDefaults()
{
    TestSettings::clear();
    globals::Current = {};
    globals::readOptions(SettingsStore());
    const CurrentSettings &s = globals::Current;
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
    QTest::newRow("white") << "Options" << "BGcolor" << "16777215";
    QTest::newRow("red") << "Options" << "DotColor" << "255";
    QTest::newRow("black") << "Options" << "FGcolor" << "0";
    QTest::newRow("flag on") << "Options" << "ShowSeconds" << "1";
    QTest::newRow("key starting with a digit") << "Options" << "24hour" << "1";
    QTest::newRow("hour") << "Options" << "Morning" << "8";
    QTest::newRow("empty path") << "Options" << "WAVname" << "";
    QTest::newRow("path with comma and backslash") << "Options" << "WAVname" << "C:\\Sounds\\a, b.wav";
    QTest::newRow("twips") << "Position" << "Top" << "1500";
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
        QVERIFY2(m_settings.fileText().contains(key + u'=' + QString(text).replace(u'\\', QStringLiteral("\\\\"))),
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

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
