#pragma once

#include "shared/heldvalue.h"
#include "shared/settingscatalogue.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
class SettingsStore;

// The options as the running program holds them: filled at start-up, replaced by the options
// dialog's Apply, read by the clock on every tick.
struct CurrentSettings
{
    HeldValue OnTop;
    HeldValue ChangeColor;
    HeldValue ThinBorder;
    HeldValue ShowTime;
    HeldValue Hour24;
    HeldValue ShowSeconds;
    HeldValue PlaySound;
    QString Morning;
    QString Midday;
    QString Afternoon;
    QString Night;
    QString WAVname;
    qint32 BGcolor = 0;
    qint32 FGcolor = 0;
    qint32 DotColor = 0;
    qint32 M2A = 0;
    qint32 A2M = 0;

    bool operator==(const CurrentSettings &) const = default;

    // Readings for the clock: a value that an outside edit made unreadable counts as the key's
    // default, so a damaged store still gives a usable clock.
    static bool flagOn(const HeldValue &value, const SettingKey &key);
    static double hourValue(const QString &text, const SettingKey &key);
    static qint32 colourValue(const QString &text, const SettingKey &key);
};

namespace globals {

inline CurrentSettings Current;

// Reads the seventeen option keys into Current, in start-up order.
void readOptions(const SettingsStore &store);
CurrentSettings defaultSettings();

// The one clock every face, colour and reminder computation asks.
QDateTime Now();
// The same clock to the millisecond, for timing the next change of the face.
QDateTime NowWithMsecs();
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
