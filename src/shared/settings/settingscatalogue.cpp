/*
 * Turns stored text into the members of CurrentSettings and reads those members back as usable
 * values. Loading goes through each key's member pointer and converts only colours; flags and
 * hours keep what was stored, and text that can't be used is replaced by the key's default only
 * when flagState or hourValue reads it. Defaults are made into text and take the same path.
 */
#include "shared/settings/settingscatalogue.h"

#include "shared/settings/numbertext.h"

#include <cmath>

QString SettingKey::defaultText() const
{
    return encoding == Encoding::Path || encoding == Encoding::Text ? QString()
                                                                    : plainNumberText(defaultValue);
}

// The clock asks this for four flags on every tick: no text is made or parsed while the held
// value is a number.
int CurrentSettings::flagState(const HeldValue& value, const SettingKey& key)
{
    const std::optional<double> number = value.number();
    if (!number)
        return int(key.defaultValue);
    // Tested before rounding, so 0.3 gives 1 although it rounds to 0; 1.5 and 2.5 both round to 2.
    if (*number == 0)
        return 0;
    // Rounded half to even, as every number the program makes whole.
    return roundHalfEven(*number) == 2 ? 2 : 1;
}

bool CurrentSettings::flagOn(const HeldValue& value, const SettingKey& key)
{
    return flagState(value, key) != 0;
}

double CurrentSettings::hourValue(const QString& text, const SettingKey& key)
{
    if (const std::optional<double> value = strictNumber(text)) {
        // Both bounds are included: for Morning, 24 stands while 24.5 gives 8.
        if (*value >= key.minimum && *value <= key.maximum)
            return *value;
    }
    return key.defaultValue;
}

qint32 CurrentSettings::colourValue(const QString& text, const SettingKey& key)
{
    if (const std::optional<double> value = strictNumber(text)) {
        if (const std::optional<qint32> colour = roundToInt32(*value))
            return *colour;
    }
    return qint32(key.defaultValue);
}

namespace Catalogue {

namespace {
// Joins the lambdas into one overload set, from which std::visit picks by the member pointer type
// held.
template <typename... F> struct Visitor : F... {
    using F::operator()...;
};
template <typename... F> Visitor(F...) -> Visitor<F...>;
} // namespace

void load(CurrentSettings& settings, const SettingKey& key, const QString& storedText)
{
    // A key without a member leaves the settings unchanged.
    std::visit(Visitor { [](std::monostate) {},
                   [&](HeldValue CurrentSettings::*flag) {
                       settings.*flag = HeldValue::fromText(storedText);
                   },
                   [&](QString CurrentSettings::*text) { settings.*text = storedText; },
                   [&](qint32 CurrentSettings::*colour) {
                       settings.*colour = CurrentSettings::colourValue(storedText, key);
                   } },
        key.field);
}

void loadDefault(CurrentSettings& settings, const SettingKey& key)
{
    load(settings, key, key.defaultText());
}

} // namespace Catalogue

namespace globals {

CurrentSettings defaultSettings()
{
    // Built apart from globals::Current, which stays as it is.
    CurrentSettings settings;
    for (const SettingKey& key : Catalogue::options)
        Catalogue::loadDefault(settings, key);
    return settings;
}

} // namespace globals
