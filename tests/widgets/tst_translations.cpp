#include "clock/frmmain.h"
#include "options/frmoptions.h"
#include "options/tabstrip.h"
#include "shared/translations.h"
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
    QTest::addColumn<bool>("qtGerman"); // Qt's own texts in German, where Qt's files have them
    const QStringList menuEn { "Quick &Reminder", "&Options...", "&Save position now", "&About...",
        "E&xit", "&5 minutes...", "1&0 minutes...", "&15 minutes...", "&30 minutes...",
        "1 &hour...", "&Custom...", "Canc&el Reminder" };
    const QStringList optionsEn { "Vantor Options", "&General", "&Time", "&Quick Reminder",
        "Co&lors", "&OK", "&Cancel", "&Apply", "Use &Default",
        "C&hange background color according to time" };
    QTest::newRow("en_US") << "en_US" << menuEn << optionsEn << false;
    // A language the program is not translated into keeps every text English, Qt's too.
    QTest::newRow("fr_FR") << "fr_FR" << menuEn << optionsEn << false;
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
                           << true;
    // Austrian German reads the German texts.
    QTest::newRow("de_AT") << "de_AT" << QStringList { "Schnell&erinnerung", "&Optionen..." }
                           << QStringList { "Vantor-Optionen", "&Allgemein" } << true;
}

void tst_translations::textsFollowTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, options);
    QFETCH(bool, qtGerman);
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
    const bool qtHasGerman = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                 + QStringLiteral("/qtbase_de.qm"))
        || QFile::exists(
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations/qtbase_de.qm"));
#ifndef Q_OS_WIN
    QVERIFY2(qtHasGerman, "Qt's German translation (qtbase_de.qm) is missing: run scripts/deps.sh");
#endif
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    const QStringList buttons { box.button(QMessageBox::Yes)->text(),
        box.button(QMessageBox::No)->text() };
    const QStringList expected
        = qtGerman && qtHasGerman ? QStringList { "&Ja", "&Nein" } : QStringList { "&Yes", "&No" };
    QCOMPARE(buttons, expected);
}

// Run once in an English and once in a German environment (see CMakeLists.txt): with no locale
// named, the program takes the user's.
void tst_translations::picksTheUserLanguage()
{
    const QString expected = qEnvironmentVariable("VANTOR_EXPECT_LANGUAGE", QStringLiteral("en"));
    Translations::install();
    const QString exit = QCoreApplication::translate("frmMain", "E&xit");
    QCOMPARE(exit,
        expected == QLatin1String("de") ? QStringLiteral("&Beenden") : QStringLiteral("E&xit"));
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
