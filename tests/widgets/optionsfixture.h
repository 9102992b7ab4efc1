#pragma once

#include "clock/frmmain.h"
#include "options/colorbox.h"
#include "options/frmoptions.h"
#include "options/tabstrip.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/platform/sound.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "support/controls.h"
#include "support/modal.h"
#include "support/seamguard.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

// What the options dialog tests share: a private store with the splash off, a clock window, the
// current settings at the defaults, and the platform's dialogs, beep and sound answered here.
class OptionsFixture {
public:
    struct Message {
        QString title;
        QString text;
        Platform::Icon icon;
    };

    std::optional<SeamGuard> guard;
    std::unique_ptr<TestSettings> settings;
    QList<Message> messages;
    int beeps = 0;
    QList<qint32> colorRequests; // the initial colour of each chooser shown
    Platform::Choice<qint32> colorAnswer; // what the colour chooser answers
    QList<Platform::FileRequest> fileRequests;
    Platform::Choice<QString> fileAnswer;
    QStringList played;
    int stops = 0;
    QList<QPair<QString, QString>> writes; // (key, text) of every store write, in order
    int programEnds = 0;

    void start()
    {
        guard.emplace();
        settings = std::make_unique<TestSettings>();
        TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        TestSeams& seams = guard->seams();
        seams.now = [] { return QDateTime(QDate(2026, 12, 22), QTime(17, 30, 0)); };
        messages.clear();
        beeps = 0;
        colorRequests.clear();
        colorAnswer = {};
        fileRequests.clear();
        fileAnswer = {};
        played.clear();
        stops = 0;
        writes.clear();
        programEnds = 0;

        seams.messageBox = [this](const Platform::MessageBoxRequest& request) {
            messages << Message { request.title, request.text, request.icon };
            return Platform::Answer::Ok;
        };
        seams.chooseColor = [this](qint32 initial) {
            colorRequests << initial;
            return colorAnswer;
        };
        seams.chooseOpenFile = [this](const Platform::FileRequest& request) {
            fileRequests << request;
            return fileAnswer;
        };
        seams.beep = [this] { ++beeps; };
        seams.playSound = [this](const QString& name) { played << name; };
        seams.stopSound = [this] { ++stops; };
        seams.storeWrite = [this](const QString&, const QString& key, const QString& text) {
            writes << qMakePair(key, text);
        };
        seams.endProgram = [this] { ++programEnds; };

        frmMain::instance();
    }

    // Returns false when a window was left open.
    bool stop()
    {
        frmOptions::unload();
        frmMain::unload();
        guard.reset();
        settings.reset();
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(
            windows.cbegin(), windows.cend(), [](QWidget* w) { return w->isVisible(); });
    }

    // Shows the dialog modally, as the clock's menu does, and runs `act` inside it. A dialog that
    // `act` left open is closed with Cancel. Returns whether `act` found the dialog modal.
    static bool whileOpen(const std::function<void(frmOptions&)>& act)
    {
        frmOptions& dialog = frmOptions::instance();
        bool ran = false;
        Modal::whenModal(&dialog, [&] {
            ran = true;
            act(dialog);
            if (dialog.isVisible())
                QTest::mouseClick(control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
        });
        dialog.showModal();
        return ran;
    }

    static void clickTab(frmOptions& dialog, int index)
    {
        QTabBar* tabs = control<TabStrip>(dialog, "TabStrip1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index - 1).center());
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message& m : messages)
            texts << m.text;
        return texts;
    }

    // Every stored key as "Section/Key", as the store holds it on disk. Where the store is a file
    // it is read from the file itself: QSettings would also show writes that never reached the
    // disk.
    QMap<QString, QString> storedKeys() const
    {
        QMap<QString, QString> keys;
#ifdef Q_OS_WIN
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantor"),
            QStringLiteral("Vantor"));
        const QStringList names = store.allKeys();
        for (const QString& name : names)
            keys.insert(name, store.value(name).toString());
#else
        QString section;
        const QStringList lines = settings->fileText().split(u'\n');
        for (const QString& line : lines) {
            if (line.startsWith(u'[')) {
                section = line.mid(1, line.size() - 2);
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0)
                keys.insert(section + u'/' + line.left(equals), line.mid(equals + 1));
        }
#endif
        return keys;
    }

    // The keys of the Options section.
    QMap<QString, QString> storedOptions() const
    {
        QMap<QString, QString> options;
        const QMap<QString, QString> keys = storedKeys();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            if (it.key().startsWith(u"Options/"))
                options.insert(it.key().mid(8), it.value());
        }
        return options;
    }
};
