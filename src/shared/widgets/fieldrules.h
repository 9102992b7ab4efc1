#pragma once

#include <QString>
#include <QStringView>
#include <optional>

struct SettingKey;

// The rules the program's number fields apply to their own text on every change, as pure
// functions of the text: the widgets only write back what these return.
namespace FieldRules {

// The plain text of the leading number; nothing for 0 and for a text without a number.
QString settled(QStringView text);

// A reminder window's hours or minutes field: settled, and never above its spin control's
// maximum.
QString reminderField(QStringView text, int maximum);

// An hour field of the options dialog: settled; an hour above the key's range goes back to the
// key's default, and the user hears a beep for it.
struct HourField {
    QString text;
    bool beep = false;
};
HourField hourField(QStringView text, const SettingKey& key);

// The reminder interval in minutes from the texts of the hours and minutes fields: m + 60 h,
// rounded half to even. Nothing when it is to be refused: both fields 0, or less than a minute
// in all (possible only with pasted negative or fractional text), or beyond 32 bits.
std::optional<qint32> reminderMinutes(QStringView hours, QStringView minutes);

} // namespace FieldRules
