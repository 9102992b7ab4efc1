#include "clock/daycolors.h"

#include <algorithm>
#include <cmath>

qint32 GradColor(double F, int R1, int G1, int B1, int R2, int G2, int B2)
{
    auto mix = [F](int start, int end) {
        const double value = start + std::trunc(F * (end - start));
        // Held as 16-bit whole numbers; only a factor far outside 0..1 could leave that range.
        return qint32(std::clamp(value, -32768.0, 32767.0));
    };
    return mix(R1, R2) + 256 * mix(G1, G2) + 65536 * mix(B1, B2);
}

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb black { 0, 0, 0 };
constexpr Rgb dawn { 254, 249, 20 };
constexpr Rgb noon { 251, 229, 43 };
constexpr Rgb afternoon { 248, 208, 66 };

qint32 grad(double F, Rgb from, Rgb to)
{
    return GradColor(F, from.r, from.g, from.b, to.r, to.g, to.b);
}

// Within its band the factor lies in 0..1; an hour of 0 or two equal hours (only an outside
// edit gives them) would divide by zero, and then the band starts at its start colour.
double factor(double numerator, double denominator)
{
    if (denominator == 0 || !std::isfinite(numerator / denominator))
        return 0;
    return std::clamp(numerator / denominator, 0.0, 1.0);
}

} // namespace

DayColors dayColors(double t, const DayHours& h, qint32 dayText, qint32 nightText)
{
    if (t <= h.morning)
        return { 1, grad(factor(t, h.morning), black, dawn), nightText };
    if (t <= h.midday)
        return { 2, grad(factor(t - h.morning, h.midday - h.morning), dawn, noon), dayText };
    if (t <= h.afternoon)
        return { 3, grad(factor(t - h.midday, h.afternoon - h.midday), noon, afternoon), dayText };
    if (t <= h.night)
        return { 4, grad(factor(t - h.afternoon, h.night - h.afternoon), afternoon, black),
            nightText };
    return { 5, grad(0, black, black), nightText };
}
