#include "shared/platform/soundplugin/soundeffectplayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSound, "vantor.sound")

namespace {
// A text file named .wav never leaves Loading, so waiting for an error would wait forever.
constexpr int loadTimeoutMs = 1000;
}

void SoundEffectPlayer::play(const QString& fileName)
{
    stop();
    // With no audio server or device QSoundEffect reports playing forever and nothing is heard:
    // an alarm must not be silent without a word.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        qCWarning(lcSound).noquote()
            << "cannot play" << fileName
            << "- there is no audio output (no sound server or device) - beeping instead";
        QApplication::beep();
        return;
    }
    auto* effect = new QSoundEffect(this);
    m_effect = effect;
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect, fileName] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            giveUp(effect, fileName, QStringLiteral("it is no WAV sound that can be decoded"));
    });
    QTimer::singleShot(loadTimeoutMs, effect, [this, effect, fileName] {
        if (effect->status() != QSoundEffect::Ready)
            giveUp(effect, fileName, QStringLiteral("it did not load within a second"));
    });
    effect->setSource(QUrl::fromLocalFile(fileName));
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
}

void SoundEffectPlayer::stop()
{
    if (m_effect) {
        m_effect->stop();
        m_effect->deleteLater();
        m_effect = nullptr;
    }
}

// What cannot be played gives the system's beep, as the desktop's own sound call does.
void SoundEffectPlayer::giveUp(QSoundEffect* effect, const QString& fileName, const QString& why)
{
    if (effect != m_effect)
        return;
    qCWarning(lcSound).noquote() << "cannot play" << fileName << "-" << why << "- beeping instead";
    QApplication::beep();
    stop();
}
