#pragma once

#include "shared/platform/soundplayer.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

// The audio half of PlayWav: Qt Multimedia lives only in this plugin.
class SoundEffectPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayer_iid)
    Q_INTERFACES(SoundPlayer)

public:
    void play(const QString& fileName) override;
    void stop() override;

private:
    void giveUp(QSoundEffect* effect, const QString& fileName, const QString& why);

    QPointer<QSoundEffect> m_effect;
};
