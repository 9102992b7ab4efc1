#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class QuickReminder;

// Keeps the armed Quick Reminder in the settings store, so that a crash, a kill, a logout or a
// power cut does not lose it: while it is armed, the store holds the moment it comes due and
// its message; disarmed (cancelled, come due, or Exit), the store holds nothing of it.
class KeptReminder : public QObject {
    Q_OBJECT

public:
    // What start-up makes of a kept due moment.
    struct Restart {
        enum Kind { Nothing, Rearm, AlertNow } kind = Nothing;
        qint64 msLeft = 0;
    };
    static Restart restartFor(const QString& dueText, qint64 nowMsecs);
    static QString dueText(qint64 msecsSinceEpoch);
    static std::optional<qint64> parseDue(const QString& text);

    // From now on every change of the reminder's state reaches the store.
    explicit KeptReminder(QuickReminder& reminder, QObject* parent = nullptr);
    ~KeptReminder() override;

    // Arms again, for the time it has left, the reminder an earlier run kept; one that came due
    // meanwhile comes due now.
    void restore();

    // Brings the kept due moment up to date when it has moved: the reminder was armed anew, or
    // the wall clock was set while it runs.
    void keep();

    enum class Failure { Keep, Forget };

Q_SIGNALS:
    // The store could not be written: an armed reminder is not kept, or one that came due or
    // was cancelled is still kept.
    void storeFailed(KeptReminder::Failure failure);

private:
    void forget();
    bool tryForget();

    // One that could not be forgotten is tried again every minute and at the end; meanwhile the
    // settings file's time is set to its due moment, which tells the next start that it is
    // done with, should the program end before a try succeeds.
    QTimer m_forgetAgain;

    QuickReminder& m_reminder;
    // What this run last put in the store; nothing when it holds no reminder.
    std::optional<qint64> m_keptDue;
    QString m_keptMessage;
};
