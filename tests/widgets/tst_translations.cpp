#include "clock/frmmain.h"
#include "clock/reminderdue.h"
#include "options/frmoptions.h"
#include "options/tabstrip.h"
#include "shared/platform/translations.h"
#include "support/testsettings.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

// The program in the user's language: its own texts from the built-in translations, Qt's standard
// dialogs from Qt's, and exactly the English texts where no translation applies.
class tst_translations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void picksTheUserLanguage();
    void dueTimeCountsInTheLanguage_data();
    void dueTimeCountsInTheLanguage();

private:
    std::unique_ptr<TestSettings> m_settings;
};

void tst_translations::init()
{
    m_settings = std::make_unique<TestSettings>();
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
}

void tst_translations::cleanup()
{
    frmOptions::unload();
    frmMain::unload();
    Translations::install(QLocale(QStringLiteral("en_US")));
    m_settings.reset();
}

void tst_translations::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menu"); // the clock's menu, top to bottom, and the reminder menu
    QTest::addColumn<QStringList>("options"); // the dialog's title, tabs, buttons, first check box
    QTest::addColumn<QString>("qtLanguage"); // whose Qt texts the message box shows, "" for none
    QTest::addColumn<QStringList>("yesNo"); // a message box's Yes and No in that language
    const QStringList menuEn { "Quick &Reminder", "&Options...", "&Save position now", "&About...",
        "E&xit", "&5 minutes...", "1&0 minutes...", "&15 minutes...", "&30 minutes...",
        "1 &hour...", "&Custom...", "Canc&el Reminder" };
    const QStringList optionsEn { "Vantor Options", "&General", "&Time", "&Quick Reminder",
        "Co&lors", "&OK", "&Cancel", "&Apply", "Use &Default",
        "C&hange background color according to time" };
    const QStringList yesNoEn { "&Yes", "&No" };
    QTest::newRow("en_US") << "en_US" << menuEn << optionsEn << "" << yesNoEn;
    // A language the program is not translated into keeps every text English, Qt's too (Qt
    // itself speaks Korean), and Traditional Chinese does not read the Simplified texts.
    QTest::newRow("ko_KR") << "ko_KR" << menuEn << optionsEn << "" << yesNoEn;
    QTest::newRow("zh_TW") << "zh_TW" << menuEn << optionsEn << "" << yesNoEn;
    QTest::newRow("pt_PT") << "pt_PT" << menuEn << optionsEn << "" << yesNoEn;
    QTest::newRow("de_DE") << "de_DE"
                           << QStringList { "Schnell&erinnerung", "&Optionen...",
                                  "Position jetzt &speichern", "&Info...", "&Beenden",
                                  "&5 Minuten...", "1&0 Minuten...", "&15 Minuten...",
                                  "&30 Minuten...", "1 S&tunde...", "Ei&gene Zeit...",
                                  "Erinnerung &abbrechen" }
                           << QStringList { "Vantor-Optionen", "&Allgemein", "&Uhrzeit",
                                  "&Schnellerinnerung", "&Farben", "&OK", "Abbre&chen",
                                  "Ü&bernehmen", "Stan&dard",
                                  "&Hintergrundfarbe nach der Tageszeit ändern" }
                           << "de" << QStringList { "&Ja", "&Nein" };
    // Austrian German reads the German texts.
    QTest::newRow("de_AT") << "de_AT" << QStringList { "Schnell&erinnerung", "&Optionen..." }
                           << QStringList { "Vantor-Optionen", "&Allgemein" } << "de"
                           << QStringList { "&Ja", "&Nein" };
    // Each further language: its own texts and Qt's beside them; a country without a file of
    // its own (Canada, Mexico, Belgium) reads its language's.
    QTest::newRow("fr_CA") << "fr_CA" << QStringList { "&Rappel rapide", "&Options..." }
                           << QStringList { "Options de Vantor", "&Général" } << "fr"
                           << QStringList { "&Oui", "&Non" };
    QTest::newRow("es_MX") << "es_MX" << QStringList { "&Recordatorio rápido", "&Opciones..." }
                           << QStringList { "Opciones de Vantor", "&General" } << "es"
                           << QStringList { "&Sí", "&No" };
    QTest::newRow("it_IT") << "it_IT" << QStringList { "Promemoria &rapido", "&Opzioni..." }
                           << QStringList { "Opzioni di Vantor", "&Generale" } << "it"
                           << QStringList { "&Sì", "&No" };
    QTest::newRow("pt_BR") << "pt_BR" << QStringList { "&Lembrete rápido", "&Opções..." }
                           << QStringList { "Opções do Vantor", "&Geral" } << "pt_BR"
                           << QStringList { "&Sim", "&Não" };
    QTest::newRow("nl_BE") << "nl_BE" << QStringList { "Snelle &herinnering", "&Opties..." }
                           << QStringList { "Opties van Vantor", "&Algemeen" } << "nl"
                           << QStringList { "&Ja", "&Nee" };
    QTest::newRow("pl_PL") << "pl_PL" << QStringList { "&Szybkie przypomnienie", "&Opcje..." }
                           << QStringList { "Opcje Vantor", "Ogó&lne" } << "pl"
                           << QStringList { "&Tak", "&Nie" };
    QTest::newRow("ru_RU") << "ru_RU" << QStringList { "&Быстрое напоминание", "&Параметры..." }
                           << QStringList { "Параметры Vantor", "&Общие" } << "ru"
                           << QStringList { "&Да", "&Нет" };
    QTest::newRow("uk_UA") << "uk_UA" << QStringList { "&Швидке нагадування", "&Параметри..." }
                           << QStringList { "Параметри Vantor", "&Загальні" } << "uk"
                           << QStringList { "Т&ак", "&Ні" };
    QTest::newRow("ja_JP") << "ja_JP"
                           << QStringList { "クイックリマインダー(&R)", "オプション(&O)..." }
                           << QStringList { "Vantor のオプション", "全般(&G)" } << "ja"
                           << QStringList { "はい(&Y)", "いいえ(&N)" };
    QTest::newRow("zh_CN") << "zh_CN" << QStringList { "快速提醒(&R)", "选项(&O)..." }
                           << QStringList { "Vantor 选项", "常规(&G)" } << "zh_CN"
                           << QStringList { "是(&Y)", "否(&N)" };
}

void tst_translations::textsFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, options);
    QFETCH(QString, qtLanguage);
    QFETCH(QStringList, yesNo);
    Translations::install(QLocale(locale));

    // The menus as they pop up: entries in order, separators left out.
    frmMain& clock = frmMain::instance();
    auto* main = clock.menu();
    auto* reminder = clock.findChild<QMenu*>(QStringLiteral("mnuReminder"));
    QVERIFY(main && reminder);
    QStringList menuSeen;
    for (QMenu* m : { main, reminder })
        for (QAction* action : m->actions())
            if (!action->isSeparator())
                menuSeen << action->text();
    QCOMPARE(menuSeen.mid(0, menu.size()), menu);

    frmOptions& dialog = frmOptions::instance();
    QStringList optionsSeen { dialog.windowTitle() };
    QTabBar* tabs = dialog.findChild<TabStrip*>(QStringLiteral("TabStrip1"))->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        optionsSeen << tabs->tabText(i);
    for (const char* name : { "btnOK", "btnCancel", "btnApply", "btnDefault" })
        optionsSeen << dialog.findChild<QPushButton*>(QLatin1String(name))->text();
    optionsSeen << dialog.findChild<QCheckBox*>(QStringLiteral("chkChangeColor"))->text();
    QCOMPARE(optionsSeen.mid(0, options.size()), options);

    // Qt's translations come with Qt on Linux (scripts/deps.sh installs them) and in the Windows
    // package, beside the program; a Windows test runs from the build tree, without them.
    const QString qtFile = QStringLiteral("/qtbase_%1.qm").arg(qtLanguage);
    const bool qtHasIt = !qtLanguage.isEmpty()
        && (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + qtFile)
            || QFile::exists(
                QCoreApplication::applicationDirPath() + QStringLiteral("/translations") + qtFile));
#ifndef Q_OS_WIN
    QVERIFY2(qtLanguage.isEmpty() || qtHasIt,
        qPrintable(qtFile.mid(1) + QStringLiteral(" is missing: run scripts/deps.sh")));
#endif
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    const QStringList buttons { box.button(QMessageBox::Yes)->text(),
        box.button(QMessageBox::No)->text() };
    const QStringList expected = qtHasIt ? yesNo : QStringList { "&Yes", "&No" };
    QCOMPARE(buttons, expected);
}

// Run in an English, a German and a Korean-then-Japanese environment (see CMakeLists.txt): with
// no locale named, the program takes the first of the user's languages that it speaks.
void tst_translations::picksTheUserLanguage()
{
    const QString expected = qEnvironmentVariable("VANTOR_EXPECT_LANGUAGE", QStringLiteral("en"));
    Translations::install();
    const QString exit = QCoreApplication::translate("frmMain", "E&xit");
    const QString wanted = expected == QLatin1String("de") ? QStringLiteral("&Beenden")
        : expected == QLatin1String("ja")                  ? QStringLiteral("終了(&X)")
                                                           : QStringLiteral("E&xit");
    QCOMPARE(exit, wanted);
}

void tst_translations::dueTimeCountsInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("msLeft");
    QTest::addColumn<QString>("expected");
    const qint64 minute = 60'000;
    QTest::newRow("en, one minute") << "en_US" << minute << "Due at 5:31 PM, in 1 minute";
    QTest::newRow("en, two minutes") << "en_US" << 2 * minute << "Due at 5:32 PM, in 2 minutes";
    QTest::newRow("en, a part of a minute counts whole")
        << "en_US" << 30'000LL << "Due at 5:30 PM, in 1 minute";
    QTest::newRow("en, due now") << "en_US" << 0LL << "Due at 5:30 PM, in 1 minute";
    QTest::newRow("en, one hour") << "en_US" << 60 * minute << "Due at 6:30 PM, in 1 hour";
    QTest::newRow("en, hours and a minute")
        << "en_US" << 121 * minute << "Due at 7:31 PM, in 2 hours 1 minute";
    QTest::newRow("en, tomorrow") << "en_US" << 7 * 60 * minute
                                  << "Due on 12/23/26 at 12:30 AM, in 7 hours";
    QTest::newRow("de, one minute") << "de_DE" << minute << "Fällig um 17:31, in 1 Minute";
    QTest::newRow("de, two minutes") << "de_DE" << 2 * minute << "Fällig um 17:32, in 2 Minuten";
    QTest::newRow("de, hour and minutes")
        << "de_DE" << 65 * minute << "Fällig um 18:35, in 1 Stunde und 5 Minuten";
    QTest::newRow("de, tomorrow") << "de_DE" << 99 * 60 * minute
                                  << "Fällig am 26.12.26 um 20:30, in 99 Stunden";
    // Three forms: one, a few (2-4, 22-24, not 12-14), many.
    QTest::newRow("pl, one") << "pl_PL" << minute << "Przypomnienie o 17:31, za 1 minutę";
    QTest::newRow("pl, a few") << "pl_PL" << 3 * minute << "Przypomnienie o 17:33, za 3 minuty";
    QTest::newRow("pl, many") << "pl_PL" << 12 * minute << "Przypomnienie o 17:42, za 12 minut";
    QTest::newRow("pl, a few again")
        << "pl_PL" << 22 * minute << "Przypomnienie o 17:52, za 22 minuty";
    QTest::newRow("ru, twenty-one")
        << "ru_RU" << 21 * minute << "Сработает в 17:51, через 21 минуту";
    QTest::newRow("ru, hours") << "ru_RU" << 300 * minute << "Сработает в 22:30, через 5 часов";
    // One form.
    QTest::newRow("ja") << "ja_JP" << 62 * minute << "18:32 に通知、あと1時間2分";
    // A language the program does not speak: English words, with that country's time.
    QTest::newRow("sv, English words") << "sv_SE" << 2 * minute << "Due at 17:32, in 2 minutes";
}

// The dot's text under each language, with the language's plural forms.
void tst_translations::dueTimeCountsInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(qint64, msLeft);
    QFETCH(QString, expected);
    Translations::install(QLocale(locale));
    const QDateTime now(QDate(2026, 12, 22), QTime(17, 30, 0));
    QCOMPARE(ReminderDue::text(now, msLeft, QLocale(locale)), expected);
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
