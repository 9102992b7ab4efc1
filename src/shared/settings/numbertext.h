#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The program's one reading of numbers typed, pasted or stored as text, and its reverse.
double leadingNumber(QStringView text);
QString plainNumberText(double value);

// The whole text as a number (blanks around it allowed), or nothing when anything else is in it.
std::optional<double> strictNumber(QStringView text);

// Round half to even, as std::nearbyint does in the default rounding mode, without the maths
// library: the settings are read at every start, and a call into it maps pages that nothing else
// of the program needs.
double roundHalfEven(double value);

// Round half to even into a 32-bit signed range; nothing when the value does not fit.
std::optional<qint32> roundToInt32(double value);

// A single-precision number (window positions) as plain decimal text: seven significant digits.
QString plainSingleText(float value);
