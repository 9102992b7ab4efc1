#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// What the four labels of the clock say at a given moment.
struct FaceTexts
{
    QString weekday;
    QString day;
    QString month;
    QString time;

    bool operator==(const FaceTexts &) const = default;
};

struct FaceOptions
{
    bool showTime = true;
    bool showSeconds = false;
    bool hour24 = false;
};

FaceTexts faceTexts(const QDateTime &now, const QLocale &locale, const FaceOptions &options);

// The time row alone: "hh:mm" or "hh:mm:ss", with the locale's separator, and the locale's
// designator after a blank unless the 24-hour form is asked for.
QString timeText(const QTime &time, const QLocale &locale, bool showSeconds, bool hour24);
