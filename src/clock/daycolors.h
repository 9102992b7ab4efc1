#pragma once

#include "shared/settings/settingscatalogue.h"

#include <QtGlobal>

// Mixes two colours: each component start + truncate(F * (end - start)), composed as
// R + 256 G + 65536 B.
qint32 GradColor(double F, int R1, int G1, int B1, int R2, int G2, int B2);

struct DayHours {
    double morning = Catalogue::Morning.defaultValue;
    double midday = Catalogue::Midday.defaultValue;
    double afternoon = Catalogue::Afternoon.defaultValue;
    double night = Catalogue::Night.defaultValue;
};

struct DayColors {
    int band = 0; // 1 to 5
    qint32 background = 0;
    qint32 text = 0;
};

// The colours of the clock at a time of day given in hours (0 <= hours < 24): the first band
// whose condition holds. Hours rather than a fraction of a day keep 17:30 exactly halfway
// between 15 and 20, where a fraction would drift by a rounding error across a truncation.
DayColors dayColors(double hours, const DayHours& dayHours, qint32 dayText, qint32 nightText);
