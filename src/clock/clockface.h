#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

// What the four labels of the clock say at a given moment.
struct FaceTexts {
    QString weekday;
    QString day;
    QString month;
    QString time;

    bool operator==(const FaceTexts&) const = default;
};

struct FaceOptions {
    bool showTime = true;
    bool showSeconds = false;
    bool hour24 = false;

    bool operator==(const FaceOptions&) const = default;
};

FaceTexts faceTexts(const QDateTime& now, const QLocale& locale, const FaceOptions& options);

// The time row alone: "hh:mm" or "hh:mm:ss", with the locale's separator, and the locale's
// designator after a blank unless the 24-hour form is asked for.
QString timeText(const QTime& time, const QLocale& locale, bool showSeconds, bool hour24);

// The face's texts tick after tick, as faceTexts() gives them, remade only where they can have
// changed: the date's three when the date, the locale or the options change, the time's from the
// locale's separator and designators found once per locale.
class FaceTextMaker {
public:
    const FaceTexts& at(const QDateTime& now, const QLocale& locale, const FaceOptions& options);

private:
    FaceTexts m_texts;
    QDate m_date;
    QLocale m_locale;
    FaceOptions m_options;
    bool m_made = false;
    QString m_separator;
    QString m_am;
    QString m_pm;
};

// How long after `now` the face can first look different, plus the margin by which a wake
// should follow that instant: the next whole second while seconds show; otherwise the next whole
// minute, or before it the first second of this minute at which `coloursAt` (the colours as a
// function of the hour of the day; empty when they do not follow the time) gives another value.
qint64 msUntilFaceCanChange(
    const QTime& now, bool showSeconds, const std::function<qint64(double hours)>& coloursAt);
