#include "clock/clockface.h"

namespace {

bool isHourLetter(QChar c)
{
    return c == u'h' || c == u'H';
}

// The locale's time separator, read from its own short time format ("h:mm AP" gives ':',
// Finnish "H.mm" gives '.'). This runs on every tick, so it is a plain scan: a regular expression
// built here was compiled anew four times a second and cost more than all the rest of the tick.
QString timeSeparator(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n && !isHourLetter(format[i]))
        ++i;
    if (i < n) {
        while (i < n && isHourLetter(format[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && format[i] != u'm')
            ++i;
        if (i < n && i > start) {
            const QString separator = format.mid(start, i - start);
            if (!separator.contains(u'\''))
                return separator;
        }
    }
    return QStringLiteral(":");
}

// Built by hand: this runs every second, and a formatted argument costs several times more.
void appendTwoDigits(QString& text, int value)
{
    text += QChar(u'0' + value / 10);
    text += QChar(u'0' + value % 10);
}

QString timeText(const QTime& time, const QString& separator, const QString& am, const QString& pm,
    bool showSeconds, bool hour24)
{
    int hour = time.hour();
    if (!hour24) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    const QString& designator = time.hour() < 12 ? am : pm;
    QString text;
    text.reserve(8 + 2 * separator.size() + 1 + designator.size());
    appendTwoDigits(text, hour);
    text += separator;
    appendTwoDigits(text, time.minute());
    if (showSeconds) {
        text += separator;
        appendTwoDigits(text, time.second());
    }
    if (!hour24) {
        text += u' ';
        text += designator;
    }
    return text;
}

} // namespace

QString timeText(const QTime& time, const QLocale& locale, bool showSeconds, bool hour24)
{
    return timeText(
        time, timeSeparator(locale), locale.amText(), locale.pmText(), showSeconds, hour24);
}

FaceTexts faceTexts(const QDateTime& now, const QLocale& locale, const FaceOptions& options)
{
    const QDate date = now.date();
    FaceTexts face;
    face.weekday = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    face.day = QString::number(date.day());
    face.month = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    if (options.showTime)
        face.time = timeText(now.time(), locale, options.showSeconds, options.hour24);
    return face;
}

const FaceTexts& FaceTextMaker::at(
    const QDateTime& now, const QLocale& locale, const FaceOptions& options)
{
    const QDate date = now.date();
    const bool sameLocale = m_made && locale == m_locale;
    if (!sameLocale) {
        m_separator = timeSeparator(locale);
        m_am = locale.amText();
        m_pm = locale.pmText();
    }
    if (!sameLocale || date != m_date || !(options == m_options)) {
        m_texts = faceTexts(now, locale, options);
        m_date = date;
        m_locale = locale;
        m_options = options;
        m_made = true;
    } else if (options.showTime) {
        m_texts.time
            = timeText(now.time(), m_separator, m_am, m_pm, options.showSeconds, options.hour24);
    }
    return m_texts;
}

qint64 msUntilFaceCanChange(
    const QTime& now, bool showSeconds, const std::function<qint64(double hours)>& coloursAt)
{
    // Woken a millisecond late, the clock reads the new second for sure; early, it would find
    // the face unchanged and have to sleep again.
    constexpr qint64 marginMs = 1;
    const qint64 intoSecond = now.msec();
    if (showSeconds)
        return 1000 - intoSecond + marginMs;
    const int second = now.second();
    // The colours are taken at whole seconds, as the face is.
    if (coloursAt) {
        const double minuteHours = now.hour() + now.minute() / 60.0;
        const qint64 shown = coloursAt(minuteHours + second / 3600.0);
        for (int later = second + 1; later < 60; ++later) {
            if (coloursAt(minuteHours + later / 3600.0) != shown)
                return (later - second) * 1000 - intoSecond + marginMs;
        }
    }
    return (60 - second) * 1000 - intoSecond + marginMs;
}
