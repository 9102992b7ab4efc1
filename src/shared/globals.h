#pragma once

#include "shared/currentsettings.h"
#include "shared/settingscatalogue.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
class SettingsStore;

namespace globals {

// The one clock every face, colour and reminder computation asks.
QDateTime Now();
// Milliseconds of a clock that keeps running while the computer sleeps.
qint64 SuspendAwareMsecs();
void setClockForTest(std::function<QDateTime()> now);
void setSuspendAwareClockForTest(std::function<qint64()> msecs);

// Desktop services.
void SetTopMost(QWidget *window, qint16 topMost);
qint16 PlayWav(const QString &fileName);
void StopWav();
QString GetPath(const QString &fileName);
void DragWindow(QWidget *window);
void OpenLink(QWidget *window, const QString &target);

// Lets widget tests see what would have been played without an audio server.
struct SoundCalls
{
    std::function<void(const QString &)> play;
    std::function<void()> stop;
};
void setSoundForTest(SoundCalls calls);

} // namespace globals
