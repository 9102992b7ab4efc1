/*
 * Plays and stops a sound file through the test seams when they are set, otherwise through the
 * system call on Windows or a plugin elsewhere, with a beep when no plugin loads. The first
 * PlayWav() that gets past the seams loads the plugin, and soundPluginAsked tells StopWav()
 * whether that was tried.
 */
#include "shared/sound.h"

#include "shared/soundplayer.h"
#include "shared/testseams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <mmsystem.h>
#endif

Q_LOGGING_CATEGORY(lcSound, "vantor.sound")

namespace globals {

// Both routes test their call before using it, so an empty one brings back the real sound.
void setSoundForTest(SoundCalls calls)
{
    TestSeams::active().playSound = std::move(calls.play);
    TestSeams::active().stopSound = std::move(calls.stop);
}

#ifndef Q_OS_WIN
namespace {

bool soundPluginAsked = false;

SoundPlayer *soundPlugin()
{
    soundPluginAsked = true;
    // The search runs once a run: a failure is kept as null, so the warning is not repeated and
    // later plays go straight to the beep.
    static SoundPlayer *player = [] () -> SoundPlayer * {
        const QStringList folders{QCoreApplication::applicationDirPath(),
                                  QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/../lib/vantor")};
        for (const QString &folder : folders) {
            QPluginLoader loader(QDir(folder).filePath(QStringLiteral("vantorsound")));
            if (QObject *instance = loader.instance()) {
                // A library that loads but is no SoundPlayer is passed over for the next folder.
                // The loader's end does not unload the plugin, so the returned pointer stays good.
                if (auto *player = qobject_cast<SoundPlayer *>(instance))
                    return player;
            }
        }
        qCWarning(lcSound) << "the sound plugin vantorsound was not found beside"
                             << QCoreApplication::applicationDirPath() << "- beeping instead";
        return nullptr;
    }();
    return player;
}

} // namespace
#endif

qint16 PlayWav(const QString &fileName)
{
    if (const auto &play = TestSeams::active().playSound) {
        play(fileName);
        return 1;
    }
#ifdef Q_OS_WIN
    // SND_ASYNC alone: a name the system cannot play gives its default sound.
    return qint16(sndPlaySoundW(reinterpret_cast<LPCWSTR>(fileName.utf16()), SND_ASYNC) ? 1 : 0);
#else
    if (SoundPlayer *player = soundPlugin()) {
        player->play(fileName);
        // Says that a player took the file, not that it could be played.
        return 1;
    }
    QApplication::beep();
    return 0;
#endif
}

void StopWav()
{
    if (const auto &stop = TestSeams::active().stopSound) {
        stop();
        return;
    }
#ifdef Q_OS_WIN
    sndPlaySoundW(nullptr, SND_PURGE);
#else
    // Nothing can be playing before the first play, so Stop alone never loads the audio stack.
    if (soundPluginAsked) {
        if (SoundPlayer *player = soundPlugin())
            player->stop();
    }
#endif
}

} // namespace globals
