#include "shared/settings/numbertext.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The value of a decimal number as the scan collected it: a sign, digits with at most one point,
// and an exponent. Read with from_chars, which never looks at the C locale: strtod would read
// "1.5" as 1 where the locale's decimal separator is a comma. What overflows a double is still a
// huge number, not nothing; what underflows is 0.
double decimalValue(const QByteArray& digits)
{
    const char* begin = digits.constData();
    const char* const end = begin + digits.size();
    bool negative = false;
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    double value = 0;
    const std::from_chars_result result
        = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: where the first significant digit stands, plus the
        // exponent, tells which.
        qint64 order = 0; // digits before the point, or minus the zeros right after it
        bool significant = false, point = false;
        const char* p = begin;
        for (; p != end && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.')
                point = true;
            else if (*p != '0')
                significant = true;
            if (*p == '.' || (significant && point))
                continue;
            if (!point && (significant || *p != '0'))
                ++order;
            else if (point && !significant)
                --order;
        }
        qint64 exponent = 0;
        if (p != end) {
            ++p;
            const bool negativeExponent = p != end && *p == '-';
            if (p != end && (*p == '+' || *p == '-'))
                ++p;
            for (; p != end; ++p)
                exponent = std::min<qint64>(exponent * 10 + (*p - '0'), 1'000'000'000);
            if (negativeExponent)
                exponent = -exponent;
        }
        value = significant && order + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

struct Scan {
    double value = 0;
    qsizetype end = 0; // index just past the last character that belonged to the number
    bool found = false;
};

// Blanks are skipped wherever they stand, as the classic Val() does, so " 9" and "1 5" read as
// 9 and 15. The number itself is always read with a point, whatever the locale says.
Scan scanNumber(QStringView text)
{
    QByteArray digits;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    Scan scan;
    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        digits += char(text[i].unicode());
        ++i;
    }
    bool mantissaDigits = false;
    bool point = false;
    // A plain whole number of up to 15 digits is exact as a double: read it directly. The clock
    // reads its settings on every tick, and they are such numbers.
    qint64 whole = 0;
    int wholeDigits = 0;
    bool exponentRead = false;
    for (skipBlanks(); i < n; skipBlanks()) {
        if (isDigit(i)) {
            digits += char(text[i].unicode());
            if (!point && wholeDigits < 16) {
                whole = whole * 10 + (text[i].unicode() - u'0');
                ++wholeDigits;
            }
            mantissaDigits = true;
            scan.end = ++i;
        } else if (text[i] == u'.' && !point) {
            digits += '.';
            point = true;
            ++i;
            if (mantissaDigits)
                scan.end = i;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return scan;
    scan.found = true;

    // An exponent counts only when at least one digit follows it: "1e" is 1, "1e3" is 1000.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        while (k < n && isBlank(text[k]))
            ++k;
        QByteArray exponent = "e";
        if (k < n && (text[k] == u'+' || text[k] == u'-')) {
            exponent += char(text[k].unicode());
            ++k;
        }
        bool expDigits = false;
        for (; k < n; ++k) {
            if (isDigit(k)) {
                exponent += char(text[k].unicode());
                expDigits = true;
                scan.end = k + 1;
            } else if (!isBlank(text[k])) {
                break;
            }
        }
        if (expDigits) {
            digits += exponent;
            exponentRead = true;
        }
    }

    if (!point && !exponentRead && wholeDigits <= 15) {
        scan.value = negative ? -double(whole) : double(whole);
        return scan;
    }
    scan.value = decimalValue(digits);
    return scan;
}

} // namespace

double leadingNumber(QStringView text)
{
    const Scan scan = scanNumber(text);
    return scan.found ? scan.value : 0.0;
}

QString plainNumberText(double value)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0"); // never "-0"
    // Fifteen significant digits, as the classic Str() shows, so 0.1 + 0.2 reads 0.3.
    QString text = QLocale::c().toString(value, 'g', 15);
    text.replace(QLatin1String("e+"), QLatin1String("E+"));
    text.replace(QLatin1String("e-"), QLatin1String("E-"));
    return text;
}

std::optional<double> strictNumber(QStringView text)
{
    const Scan scan = scanNumber(text);
    if (!scan.found)
        return std::nullopt;
    for (qsizetype k = scan.end; k < text.size(); ++k) {
        if (!isBlank(text[k]))
            return std::nullopt;
    }
    return scan.value;
}

double roundHalfEven(double value)
{
    // From 2^52 on every double is whole; NaN and the infinities stay as they are.
    if (!(std::fabs(value) < 4503599627370496.0))
        return value;
    const auto whole = qint64(value); // toward zero, exactly
    const double rest = value - double(whole);
    const qint64 away = value < 0 ? -1 : 1;
    const double half = std::fabs(rest);
    if (half > 0.5 || (half == 0.5 && whole % 2 != 0))
        return double(whole + away);
    return double(whole);
}

std::optional<qint32> roundToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

QString plainSingleText(float value)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    return plainNumberText(QLocale::c().toDouble(QLocale::c().toString(double(value), 'g', 7)));
}
