#include "shared/platform/sound.h"

#include "shared/platform/soundplayer.h"
#include "shared/platform/testseams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QPointer>
#include <QtEndian>

#ifdef Q_OS_WIN
// mmsystem.h needs the types that windows.h declares first.
#include <qt_windows.h>

#include <mmsystem.h>
#else
#include <sys/stat.h>
#endif

Q_LOGGING_CATEGORY(lcSound, "vantor.sound")

namespace globals {

namespace {

constexpr qint64 maxSoundBytes = qint64(50) * 1024 * 1024;
constexpr qint64 maxSoundSeconds = 10 * 60;

// The audio stack holds the whole sound in memory, as long as its header says it is: a sparse
// file declaring 2 GB made the clock hold 2 GB, and its Exit wait seconds for the loader.
// Judged from the RIFF header alone, before anything is decoded. A file that is no RIFF WAVE is
// left to the player, which refuses it.
QString tooLarge(QFile& file)
{
    if (file.size() > maxSoundBytes)
        return QStringLiteral("the file is larger than %1 MB").arg(maxSoundBytes / (1024 * 1024));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return {};
    qint64 pos = 12;
    quint32 byteRate = 0;
    // A file of this size holds few chunks; a header that goes on for ever is not followed.
    for (int chunk = 0; chunk < 64; ++chunk) {
        if (!file.seek(pos))
            return {};
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return {};
        const quint32 size = qFromLittleEndian<quint32>(head.constData() + 4);
        if (head.startsWith("fmt ")) {
            const QByteArray format = file.read(12);
            if (format.size() == 12)
                byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (head.startsWith("data")) {
            if (size > maxSoundBytes)
                return QStringLiteral("its header declares %1 MB of sound, more than %2 MB")
                    .arg(size / (1024 * 1024))
                    .arg(maxSoundBytes / (1024 * 1024));
            if (byteRate > 0 && size / byteRate > maxSoundSeconds)
                return QStringLiteral("its header declares %1 minutes of sound, more than %2")
                    .arg(size / byteRate / 60)
                    .arg(maxSoundSeconds / 60);
            return {};
        }
        pos += 8 + qint64(size) + (size & 1);
    }
    return {};
}

} // namespace

// Only a regular, readable file is handed to the player: opening a FIFO blocks the audio stack's
// loader thread for good (Exit then waits for it, and no later sound plays), and a device or a
// folder is no sound either.
QString whyUnplayable(const QString& fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("no file is named");
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
#ifndef Q_OS_WIN
    // QFileInfo takes a character device such as /dev/zero for a file, which never ends.
    struct stat target { };
    if (::stat(QFile::encodeName(fileName).constData(), &target) != 0 || !S_ISREG(target.st_mode))
        return QStringLiteral("it is not a regular file");
#endif
    if (!info.isReadable())
        return QStringLiteral("the file cannot be read");
    QFile file(fileName);
    return tooLarge(file);
}

namespace {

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
    const QString why = whyUnplayable(fileName);
    if (!why.isEmpty())
        qCWarning(lcSound).noquote()
            << "cannot play" << fileName << "-" << why << "- beeping instead";
#ifdef Q_OS_WIN
    // SND_ASYNC alone: a name the system cannot play gives its default sound. A file refused
    // here is not handed over at all (the system too would load all of a huge one), and the
    // default sound is asked for by its name.
    const bool played = why.isEmpty()
        ? sndPlaySoundW(reinterpret_cast<LPCWSTR>(fileName.utf16()), SND_ASYNC)
        : sndPlaySoundW(L"SystemDefault", SND_ASYNC | SND_ALIAS);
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
