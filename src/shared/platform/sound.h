#pragma once

#include <QString>
#include <functional>

namespace globals {

// Plays a WAV file, replacing any sound still playing; a name that cannot be played gives the
// system's beep.
qint16 PlayWav(const QString& fileName);
void StopWav();

// Lets widget tests see what would have been played without an audio server.
struct SoundCalls {
    std::function<void(const QString&)> play;
    std::function<void()> stop;
};
void setSoundForTest(SoundCalls calls);

} // namespace globals
