// The number reader on any text: never a crash or an undefined operation, always a finite value,
// the whole-text reading agreeing with the leading one, and its plain decimal text reading back.
#include "shared/settings/numbertext.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = leadingNumber(text);
    require(std::isfinite(value), "the leading number is finite");

    if (const std::optional<double> whole = strictNumber(text))
        require(*whole == value, "a whole-text number is its leading number");

    // Fifteen significant digits read back to a number that shows the same text again.
    const QString plain = plainNumberText(value);
    const std::optional<double> back = strictNumber(plain);
    require(back.has_value(), "the plain text of a number is a number");
    require(plainNumberText(*back) == plain, "the plain text is stable");
    require(std::fabs(*back - value) <= std::fabs(value) * 1e-14, "the plain text is close");

    if (const std::optional<qint32> rounded = roundToInt32(value))
        require(std::fabs(double(*rounded) - value) <= 0.5, "rounding moves at most one half");

    // Window positions, the only single-precision numbers, stay far inside its range.
    if (std::fabs(value) <= std::numeric_limits<float>::max())
        require(strictNumber(plainSingleText(float(value))).has_value(), "single text is a number");
    return 0;
}
