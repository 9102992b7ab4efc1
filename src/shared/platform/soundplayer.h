#pragma once

#include <QString>
#include <QtPlugin>

// What the sound plugin offers. The plugin carries the audio stack, so a clock that never
// plays a sound never loads it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& fileName) = 0;
    virtual void stop() = 0;
};

#define SoundPlayer_iid "org.vantor.SoundPlayer/1"
Q_DECLARE_INTERFACE(SoundPlayer, SoundPlayer_iid)
