#pragma once

#include <QString>
#include <functional>

namespace globals {

// Plays a WAV file, replacing any sound still playing; a name that cannot be played gives the
// system's beep.
qint16 PlayWav(const QString& fileName);
void StopWav();

// Why a file is not handed to the audio stack (it is missing, no regular file, or its header
// declares more sound than a reminder needs), or nothing when it can be tried.
QString whyUnplayable(const QString& fileName);

} // namespace globals
