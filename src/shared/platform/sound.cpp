#include "shared/platform/sound.h"

#include "shared/platform/soundplayer.h"
#include "shared/platform/testseams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QPointer>

#ifdef Q_OS_WIN
// mmsystem.h needs the types that windows.h declares first.
#include <qt_windows.h>

#include <mmsystem.h>
#endif

Q_LOGGING_CATEGORY(lcSound, "vantor.sound")

namespace globals {

namespace {

// Only a regular, readable file is handed to the player: opening a FIFO blocks the audio stack's
// loader thread for good (Exit then waits for it, and no later sound plays), and a device or a
// folder is no sound either. Says why not, or nothing when the file can be tried.
QString unplayable(const QString& fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("no file is named");
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    if (!info.isReadable())
        return QStringLiteral("the file cannot be read");
    return {};
}

#ifndef Q_OS_WIN
bool soundPluginAsked = false;

SoundPlayer* soundPlugin()
{
    soundPluginAsked = true;
    static QPointer<QObject> player = []() -> QObject* {
        // Beside the program in the build tree; in the plugin folder of an installed tree.
        const QStringList folders { QCoreApplication::applicationDirPath(),
            QCoreApplication::applicationDirPath() + u'/'
                + QStringLiteral(VANTOR_PLUGIN_DIR_FROM_PROGRAM) };
        for (const QString& folder : folders) {
            QPluginLoader loader(QDir(folder).filePath(QStringLiteral("vantorsound")));
            QObject* instance = loader.instance();
            if (instance && qobject_cast<SoundPlayer*>(instance)) {
                // The plugin's instance would otherwise live until the library is unloaded,
                // after main() has returned, and a sound still playing then takes the audio
                // stack down with it, long after the application it needs is gone.
                QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance, [instance] {
                    qobject_cast<SoundPlayer*>(instance)->stop();
                    delete instance;
                });
                return instance;
            }
        }
        qCWarning(lcSound) << "the sound plugin vantorsound was not found beside"
                           << QCoreApplication::applicationDirPath() << "- beeping instead";
        return nullptr;
    }();
    return qobject_cast<SoundPlayer*>(player.data());
}
#endif

} // namespace

qint16 PlayWav(const QString& fileName)
{
    if (const auto& play = TestSeams::active().playSound) {
        play(fileName);
        return 1;
    }
    const QString why = unplayable(fileName);
    if (!why.isEmpty())
        qCWarning(lcSound).noquote()
            << "cannot play" << fileName << "-" << why << "- beeping instead";
#ifdef Q_OS_WIN
    // SND_ASYNC alone: a name the system cannot play gives its default sound.
    const bool played = sndPlaySoundW(reinterpret_cast<LPCWSTR>(fileName.utf16()), SND_ASYNC);
    if (!played && why.isEmpty())
        qCWarning(lcSound).noquote() << "cannot play" << fileName << "- the system refused it";
    return qint16(played ? 1 : 0);
#else
    if (why.isEmpty()) {
        if (SoundPlayer* player = soundPlugin()) {
            player->play(fileName);
            return 1;
        }
    } else {
        StopWav(); // a new play replaces the sound that is playing, also when it cannot play
    }
    QApplication::beep();
    return 0;
#endif
}

void StopWav()
{
    if (const auto& stop = TestSeams::active().stopSound) {
        stop();
        return;
    }
#ifdef Q_OS_WIN
    sndPlaySoundW(nullptr, SND_PURGE);
#else
    // Nothing can be playing before the first play, so Stop alone never loads the audio stack.
    if (soundPluginAsked) {
        if (SoundPlayer* player = soundPlugin())
            player->stop();
    }
#endif
}

} // namespace globals
