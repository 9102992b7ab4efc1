#pragma once

#include <QString>
#include <functional>

namespace globals {

// Plays a WAV file, replacing any sound still playing; a name that cannot be played gives the
// system's beep.
qint16 PlayWav(const QString& fileName);
void StopWav();

} // namespace globals
