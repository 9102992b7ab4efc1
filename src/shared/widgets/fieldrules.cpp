/*
 * Both field rules reduce the text through settled first and then check only the upper bound, so a
 * negative number stays in its field until reminderMinutes refuses the total.
 */
#include "shared/widgets/fieldrules.h"

#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"

namespace FieldRules {

QString settled(QStringView text)
{
    if (text.isEmpty())
        return QString();
    const QString plain = plainNumberText(leadingNumber(text));
    return plain == QLatin1String("0") ? QString() : plain;
}

QString reminderField(QStringView text, int maximum)
{
    const QString number = settled(text);
    return leadingNumber(number) > maximum ? QString::number(maximum) : number;
}

HourField hourField(QStringView text, const SettingKey& key)
{
    const QString number = settled(text);
    // The maximum itself is kept; only a larger hour gives way to the default.
    if (leadingNumber(number) > key.maximum)
        return { key.defaultText(), true };
    return { number, false };
}

std::optional<qint32> reminderMinutes(QStringView hours, QStringView minutes)
{
    const double h = leadingNumber(hours);
    const double m = leadingNumber(minutes);
    if (h == 0 && m == 0)
        return std::nullopt;
    // Rounding comes before the check below: 0 hours and 0.5 minutes round to 0 and are refused,
    // while 1 and 30 give 90.
    const std::optional<qint32> total = roundToInt32(m + h * 60);
    // The count of minutes starts at 0 and counts up: an interval below a minute never rings.
    if (!total || *total < 1)
        return std::nullopt;
    return total;
}

} // namespace FieldRules
