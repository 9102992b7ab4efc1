#include "shared/soundplugin/soundeffectplayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
// A text file named .wav never leaves Loading, so waiting for an error would wait forever.
constexpr int loadTimeoutMs = 1000;
}

void SoundEffectPlayer::play(const QString &fileName)
{
    stop();
    auto *effect = new QSoundEffect(this);
    m_effect = effect;
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            giveUp(effect);
    });
    QTimer::singleShot(loadTimeoutMs, effect, [this, effect] {
        if (effect->status() != QSoundEffect::Ready)
            giveUp(effect);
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
void SoundEffectPlayer::giveUp(QSoundEffect *effect)
{
    if (effect != m_effect)
        return;
    QApplication::beep();
    stop();
}
