#pragma once

#include "shared/settings/heldvalue.h"

#include <QString>
#include <algorithm>
#include <array>
#include <limits>
#include <variant>

// The settings: every key the program keeps in the settings store, with its section, key, kind,
// typed default and range, and, for an option, the member of the current settings that holds it,
// its place in the order OK of the options dialog writes the options and the object name of the
// control that shows it there. Loading at start-up, the defaults, the options dialog's filling,
// Apply, OK and Use Default are all loops over this one list (Catalogue::all); nothing else
// spells a key, a default or an order. The store (settingsstore.h) reads and writes by these
// entries; its file format (settingsfile.h) knows nothing of them.
//
// Adding an option takes four places:
//   1. here: its member in CurrentSettings, its SettingKey in Catalogue (with the next place in
//      OK's write order and the object name of its control) and its name in Catalogue::all;
//   2. options/frmoptionspages.cpp: its control on a page, made with that object name (a check
//      box by makeCheckBox, with &frmOptions::MarkChanged as its handler unless it enables
//      others), and its place in the dialog's tab order;
//   3. the code that uses it, through the readings of CurrentSettings below;
//   4. its caption's translation in every translations/vantor_*.ts file.
// Start-up, Use Default, Apply, OK, and the tests that loop over the catalogue take it from there.
enum class Encoding { Flag, Colour, Hour, Path, Twips, Text };

struct SettingKey;

// The options as the running program holds them: filled at start-up, replaced by the options
// dialog's Apply, read by the clock on every tick. Which key fills which member is the
// catalogue's business (below), not this struct's.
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
    // An option's place in the order OK of the options dialog writes the options, from 1, and
    // the object name of its control there; 0 and none for a key that is no option.
    int writePlace = 0;
    const char* control = nullptr;

    // The default as the store would hold it.
    QString defaultText() const;
    constexpr bool isOption() const { return !std::holds_alternative<std::monostate>(field); }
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
inline constexpr SettingKey OnTop { optionsSection, "OnTop", Encoding::Flag, 0, 0, 2, &CS::OnTop, 6,
    "chkAlwaysOnTop" };
inline constexpr SettingKey BGcolor { optionsSection, "BGcolor", Encoding::Colour, 16777215,
    int32Low, int32High, &CS::BGcolor, 14, "boxBGcolor" };
inline constexpr SettingKey FGcolor { optionsSection, "FGcolor", Encoding::Colour, 0, int32Low,
    int32High, &CS::FGcolor, 15, "boxFGcolor" };
inline constexpr SettingKey DotColor { optionsSection, "DotColor", Encoding::Colour, 255, int32Low,
    int32High, &CS::DotColor, 16, "boxDotcolor" };
inline constexpr SettingKey ChangeColor { optionsSection, "ChangeColor", Encoding::Flag, 1, 0, 2,
    &CS::ChangeColor, 1, "chkChangeColor" };
inline constexpr SettingKey ThinBorder { optionsSection, "ThinBorder", Encoding::Flag, 0, 0, 2,
    &CS::ThinBorder, 17, "chkThinBorder" };
inline constexpr SettingKey ShowTime { optionsSection, "ShowTime", Encoding::Flag, 1, 0, 2,
    &CS::ShowTime, 7, "chkShowTime" };
inline constexpr SettingKey Hour24 { optionsSection, "24hour", Encoding::Flag, 0, 0, 2, &CS::Hour24,
    8, "chk24" };
inline constexpr SettingKey ShowSeconds { optionsSection, "ShowSeconds", Encoding::Flag, 0, 0, 2,
    &CS::ShowSeconds, 9, "chkSeconds" };
// An hour is at most 24; below that the dialog's field takes any number, and so does the clock.
inline constexpr SettingKey Morning { optionsSection, "Morning", Encoding::Hour, 8, -unbounded, 24,
    &CS::Morning, 2, "txtMorning" };
inline constexpr SettingKey Midday { optionsSection, "Midday", Encoding::Hour, 12, -unbounded, 24,
    &CS::Midday, 3, "txtMidday" };
inline constexpr SettingKey Afternoon { optionsSection, "Afternoon", Encoding::Hour, 15, -unbounded,
    24, &CS::Afternoon, 4, "txtAfternoon" };
inline constexpr SettingKey Night { optionsSection, "Night", Encoding::Hour, 20, -unbounded, 24,
    &CS::Night, 5, "txtNight" };
inline constexpr SettingKey PlaySound { optionsSection, "PlaySound", Encoding::Flag, 0, 0, 2,
    &CS::PlaySound, 10, "chkSound" };
inline constexpr SettingKey WAVname { optionsSection, "WAVname", Encoding::Path, 0, 0, 0,
    &CS::WAVname, 11, "txtWAVname" };
inline constexpr SettingKey M2A { optionsSection, "M2A", Encoding::Colour, 0, int32Low, int32High,
    &CS::M2A, 12, "boxM2Acolor" };
inline constexpr SettingKey A2M { optionsSection, "A2M", Encoding::Colour, 16777215, int32Low,
    int32High, &CS::A2M, 13, "boxA2Mcolor" };
inline constexpr SettingKey Splash { optionsSection, "Splash", Encoding::Flag, 1, 0, 2, {} };

// Present only while a Quick Reminder is armed: the moment it comes due (wall clock, UTC, as
// "2026-12-22T10:30:00.000Z") and its message, so that it outlives the program.
inline constexpr SettingKey KeptDue { reminderSection, "Due", Encoding::Text, 0, 0, 0, {} };
inline constexpr SettingKey KeptMessage { reminderSection, "Message", Encoding::Text, 0, 0, 0, {} };

// Every key, once. The options among them come in the order start-up reads them.
inline constexpr std::array all { Top, Left, OnTop, BGcolor, FGcolor, DotColor, ChangeColor,
    ThinBorder, ShowTime, Hour24, ShowSeconds, Morning, Midday, Afternoon, Night, PlaySound,
    WAVname, M2A, A2M, Splash, KeptDue, KeptMessage };

// The options, in the order start-up reads them.
inline constexpr auto options = [] {
    std::array<SettingKey, std::ranges::count_if(all, &SettingKey::isOption)> options {};
    std::ranges::copy_if(all, options.begin(), &SettingKey::isOption);
    return options;
}();

// The order in which OK of the options dialog writes them.
inline constexpr auto optionsWriteOrder = [] {
    auto order = options;
    std::ranges::sort(order, {}, &SettingKey::writePlace);
    return order;
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < optionsWriteOrder.size(); ++i) {
            const SettingKey& key = optionsWriteOrder[i];
            if (key.writePlace != int(i) + 1 || !key.control)
                return false;
        }
        return true;
    }(),
    "every option needs a control and a place of its own in OK's write order, 1 to the count");

// The key's value in the current settings as it came from the store: a flag keeps its text until
// the options dialog applies, an hour and a path are text, a colour its number.
void load(CurrentSettings& settings, const SettingKey& key, const QString& storedText);
void loadDefault(CurrentSettings& settings, const SettingKey& key);
} // namespace Catalogue

namespace globals {
inline CurrentSettings Current;
CurrentSettings defaultSettings();
} // namespace globals
