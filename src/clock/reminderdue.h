#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

// What the reminder dot says of an armed reminder: when it is due and how long is left.
struct ReminderDue {
    Q_DECLARE_TR_FUNCTIONS(ReminderDue)

public:
    // The reminder is due msLeft after `now` (wall-clock time): "Due at 14:35, in 12 minutes",
    // with the date when it falls on another day than `now`.
    static QString text(const QDateTime& now, qint64 msLeft, const QLocale& locale);
};
