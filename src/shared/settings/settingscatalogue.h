#pragma once

#include "shared/settings/currentsettings.h"

#include <array>
#include <limits>
#include <variant>

class SettingsStore;

// Every key the program keeps in the settings store: its section, key, kind, typed default and
// range, and where it lives in the current settings. Loading, the defaults, the options
// dialog's filling, Apply, OK and Use Default are all loops over this table; nothing else
// spells a key or a default. Adding an option: one entry here, one control bound to it in the
// options dialog, and the code that uses it.
enum class Encoding { Flag, Colour, Hour, Path, Twips, Text };

using CurrentField = std::variant<std::monostate, HeldValue CurrentSettings::*,
    QString CurrentSettings::*, qint32 CurrentSettings::*>;

struct SettingKey {
    const char* section;
    const char* key;
    Encoding encoding;
    // The value that stands in for the key while it is absent or unreadable; a path's is empty.
    double defaultValue;
    // Readable values lie within these bounds; anything else counts as the default.
    double minimum;
    double maximum;
    CurrentField field;

    // The default as the store would hold it.
    QString defaultText() const;
};

namespace Catalogue {
inline constexpr char positionSection[] = "Position";
inline constexpr char optionsSection[] = "Options";
inline constexpr char reminderSection[] = "Reminder";

inline constexpr double unbounded = std::numeric_limits<double>::max();
inline constexpr double int32Low = std::numeric_limits<qint32>::min();
inline constexpr double int32High = std::numeric_limits<qint32>::max();

using CS = CurrentSettings;
inline constexpr SettingKey Top { positionSection, "Top", Encoding::Twips, 100, -1e9, 1e9, {} };
inline constexpr SettingKey Left { positionSection, "Left", Encoding::Twips, 100, -1e9, 1e9, {} };
inline constexpr SettingKey OnTop { optionsSection, "OnTop", Encoding::Flag, 0, 0, 2, &CS::OnTop };
inline constexpr SettingKey BGcolor { optionsSection, "BGcolor", Encoding::Colour, 16777215,
    int32Low, int32High, &CS::BGcolor };
inline constexpr SettingKey FGcolor { optionsSection, "FGcolor", Encoding::Colour, 0, int32Low,
    int32High, &CS::FGcolor };
inline constexpr SettingKey DotColor { optionsSection, "DotColor", Encoding::Colour, 255, int32Low,
    int32High, &CS::DotColor };
inline constexpr SettingKey ChangeColor { optionsSection, "ChangeColor", Encoding::Flag, 1, 0, 2,
    &CS::ChangeColor };
inline constexpr SettingKey ThinBorder { optionsSection, "ThinBorder", Encoding::Flag, 0, 0, 2,
    &CS::ThinBorder };
inline constexpr SettingKey ShowTime { optionsSection, "ShowTime", Encoding::Flag, 1, 0, 2,
    &CS::ShowTime };
inline constexpr SettingKey Hour24 { optionsSection, "24hour", Encoding::Flag, 0, 0, 2,
    &CS::Hour24 };
inline constexpr SettingKey ShowSeconds { optionsSection, "ShowSeconds", Encoding::Flag, 0, 0, 2,
    &CS::ShowSeconds };
// An hour is at most 24; below that the dialog's field takes any number, and so does the clock.
inline constexpr SettingKey Morning { optionsSection, "Morning", Encoding::Hour, 8, -unbounded, 24,
    &CS::Morning };
inline constexpr SettingKey Midday { optionsSection, "Midday", Encoding::Hour, 12, -unbounded, 24,
    &CS::Midday };
inline constexpr SettingKey Afternoon { optionsSection, "Afternoon", Encoding::Hour, 15, -unbounded,
    24, &CS::Afternoon };
inline constexpr SettingKey Night { optionsSection, "Night", Encoding::Hour, 20, -unbounded, 24,
    &CS::Night };
inline constexpr SettingKey PlaySound { optionsSection, "PlaySound", Encoding::Flag, 0, 0, 2,
    &CS::PlaySound };
inline constexpr SettingKey WAVname { optionsSection, "WAVname", Encoding::Path, 0, 0, 0,
    &CS::WAVname };
inline constexpr SettingKey M2A { optionsSection, "M2A", Encoding::Colour, 0, int32Low, int32High,
    &CS::M2A };
inline constexpr SettingKey A2M { optionsSection, "A2M", Encoding::Colour, 16777215, int32Low,
    int32High, &CS::A2M };
inline constexpr SettingKey Splash { optionsSection, "Splash", Encoding::Flag, 1, 0, 2, {} };

// Present only while a Quick Reminder is armed: the moment it comes due (wall clock, UTC, as
// "2026-12-22T10:30:00.000Z") and its message, so that it outlives the program.
inline constexpr SettingKey KeptDue { reminderSection, "Due", Encoding::Text, 0, 0, 0, {} };
inline constexpr SettingKey KeptMessage { reminderSection, "Message", Encoding::Text, 0, 0, 0, {} };

// The seventeen options, in the order start-up reads them.
inline constexpr std::array<SettingKey, 17> options { OnTop, BGcolor, FGcolor, DotColor,
    ChangeColor, ThinBorder, ShowTime, Hour24, ShowSeconds, Morning, Midday, Afternoon, Night,
    PlaySound, WAVname, M2A, A2M };

// The order in which OK of the options dialog writes them.
inline constexpr std::array<SettingKey, 17> optionsWriteOrder { ChangeColor, Morning, Midday,
    Afternoon, Night, OnTop, ShowTime, Hour24, ShowSeconds, PlaySound, WAVname, M2A, A2M, BGcolor,
    FGcolor, DotColor, ThinBorder };

// The key's value in the current settings as it came from the store: a flag keeps its text until
// the options dialog applies, an hour and a path are text, a colour its number.
void load(CurrentSettings& settings, const SettingKey& key, const QString& storedText);
void loadDefault(CurrentSettings& settings, const SettingKey& key);
} // namespace Catalogue

namespace globals {
// Reads the seventeen option keys into Current, in start-up order.
void readOptions(const SettingsStore& store);
CurrentSettings defaultSettings();
} // namespace globals
