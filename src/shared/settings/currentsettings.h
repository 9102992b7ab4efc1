#pragma once

#include "shared/settings/heldvalue.h"

#include <QString>

struct SettingKey;

// The options as the running program holds them: filled at start-up, replaced by the options
// dialog's Apply, read by the clock on every tick. Which key fills which member is the
// catalogue's business (settingscatalogue.h), not this struct's.
struct CurrentSettings {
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

    bool operator==(const CurrentSettings&) const = default;

    // The one reading of each kind of value, for the clock and the options dialog alike: a value
    // that an outside edit made unreadable counts as the key's default, so a damaged store still
    // gives a usable clock, and the dialog shows what the clock does.
    static bool flagOn(const HeldValue& value, const SettingKey& key);
    // 0 clear, 1 checked, 2 greyed: a number that is 0 is clear, one that rounds to 2 is greyed,
    // any other is checked, so that the clock's "on" is exactly "not 0".
    static int flagState(const HeldValue& value, const SettingKey& key);
    static double hourValue(const QString& text, const SettingKey& key);
    static qint32 colourValue(const QString& text, const SettingKey& key);
};

namespace globals {
inline CurrentSettings Current;
} // namespace globals
