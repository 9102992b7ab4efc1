#pragma once

#include <array>

// Every key the program keeps in the settings store, with the default that stands in for it
// while it is absent. Start-up, OK of the options dialog and Use Default all read from here.
enum class Encoding { Flag, Colour, Hour, Path, Twips, Moment, Text };

struct SettingKey
{
    const char *section;
    const char *key;
    Encoding encoding;
    const char *defaultText;
};

namespace Catalogue {
inline constexpr char positionSection[] = "Position";
inline constexpr char optionsSection[] = "Options";
inline constexpr char reminderSection[] = "Reminder";

inline constexpr SettingKey Top{positionSection, "Top", Encoding::Twips, "100"};
inline constexpr SettingKey Left{positionSection, "Left", Encoding::Twips, "100"};
inline constexpr SettingKey OnTop{optionsSection, "OnTop", Encoding::Flag, "0"};
inline constexpr SettingKey BGcolor{optionsSection, "BGcolor", Encoding::Colour, "16777215"};
inline constexpr SettingKey FGcolor{optionsSection, "FGcolor", Encoding::Colour, "0"};
inline constexpr SettingKey DotColor{optionsSection, "DotColor", Encoding::Colour, "255"};
inline constexpr SettingKey ChangeColor{optionsSection, "ChangeColor", Encoding::Flag, "1"};
inline constexpr SettingKey ThinBorder{optionsSection, "ThinBorder", Encoding::Flag, "0"};
inline constexpr SettingKey ShowTime{optionsSection, "ShowTime", Encoding::Flag, "1"};
inline constexpr SettingKey Hour24{optionsSection, "24hour", Encoding::Flag, "0"};
inline constexpr SettingKey ShowSeconds{optionsSection, "ShowSeconds", Encoding::Flag, "0"};
inline constexpr SettingKey Morning{optionsSection, "Morning", Encoding::Hour, "8"};
inline constexpr SettingKey Midday{optionsSection, "Midday", Encoding::Hour, "12"};
inline constexpr SettingKey Afternoon{optionsSection, "Afternoon", Encoding::Hour, "15"};
inline constexpr SettingKey Night{optionsSection, "Night", Encoding::Hour, "20"};
inline constexpr SettingKey PlaySound{optionsSection, "PlaySound", Encoding::Flag, "0"};
inline constexpr SettingKey WAVname{optionsSection, "WAVname", Encoding::Path, ""};
inline constexpr SettingKey M2A{optionsSection, "M2A", Encoding::Colour, "0"};
inline constexpr SettingKey A2M{optionsSection, "A2M", Encoding::Colour, "16777215"};
inline constexpr SettingKey Splash{optionsSection, "Splash", Encoding::Flag, "1"};

// Present only while a Quick Reminder is armed: the moment it comes due (wall clock, UTC, as
// "2026-12-22T10:30:00.000Z") and its message, so that it outlives the program.
inline constexpr SettingKey KeptDue{reminderSection, "Due", Encoding::Moment, ""};
inline constexpr SettingKey KeptMessage{reminderSection, "Message", Encoding::Text, ""};

// The order in which OK of the options dialog writes the seventeen option keys.
inline constexpr std::array<SettingKey, 17> optionsWriteOrder{
    ChangeColor, Morning, Midday, Afternoon, Night, OnTop, ShowTime, Hour24, ShowSeconds,
    PlaySound, WAVname, M2A, A2M, BGcolor, FGcolor, DotColor, ThinBorder};
} // namespace Catalogue
