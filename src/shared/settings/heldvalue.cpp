/*
 * Holds either text or a 16-bit number; both readers convert on demand and leave the held kind as
 * it was.
 */
#include "shared/settings/heldvalue.h"

#include "shared/settings/numbertext.h"

HeldValue HeldValue::fromText(const QString& text)
{
    HeldValue held;
    held.m_value = text;
    return held;
}

HeldValue HeldValue::fromNumber(qint16 number)
{
    HeldValue held;
    held.m_value = number;
    return held;
}

QString HeldValue::text() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    return QString::number(std::get<qint16>(m_value));
}

std::optional<double> HeldValue::number() const
{
    // Empty text or "5x" gives nothing, while "1 5" gives 15, since blanks are skipped.
    if (const auto* text = std::get_if<QString>(&m_value))
        return strictNumber(*text);
    return double(std::get<qint16>(m_value));
}
