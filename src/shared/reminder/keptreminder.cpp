#include "shared/reminder/keptreminder.h"

#include "shared/platform/clocks.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcKeptReminder, "vantor.reminder")

namespace {

// A wall clock set by less than this, or the few milliseconds between reading the two clocks,
// is not worth a write.
constexpr qint64 keptToleranceMs = 1000;

constexpr int forgetAgainMs = 60'000;

#ifndef Q_OS_WIN
// A time a save of the file never gives it by chance: the due moment of the reminder to the
// millisecond. Changing a file's time needs no room on the disk, where a save does.
bool markDone(const QString& file, qint64 dueMs)
{
    if (!QFileInfo(file).isFile())
        return false;
    QFile settings(file);
    return settings.open(QIODevice::ReadOnly)
        && settings.setFileTime(
            QDateTime::fromMSecsSinceEpoch(dueMs, Qt::UTC), QFileDevice::FileModificationTime);
}

bool markedDone(const QString& file, qint64 dueMs)
{
    const QFileInfo info(file);
    return info.isFile() && info.lastModified().toMSecsSinceEpoch() == dueMs;
}
#endif

} // namespace

QString KeptReminder::dueText(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC).toString(Qt::ISODateWithMs);
}

std::optional<qint64> KeptReminder::parseDue(const QString& text)
{
    // Only the form this program writes: Qt's reader would also take offsets, dates without a
    // time and other texts that no run of this program left.
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d{1,3})?Z$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toMSecsSinceEpoch();
}

KeptReminder::Restart KeptReminder::restartFor(const QString& dueText, qint64 nowMsecs)
{
    if (dueText.isEmpty())
        return {};
    // A reminder was armed when the program ended; when it is due can no longer be told, or it
    // lies further ahead than any reminder reaches (the wall clock went back a long way, as
    // after a dead clock battery). Its alert now loses nothing: the user can snooze it.
    const std::optional<qint64> due = parseDue(dueText);
    if (!due) {
        qCWarning(lcKeptReminder) << "the kept reminder's due moment" << dueText.left(40)
                                  << "cannot be read; its alert opens now";
        return { Restart::AlertNow, 0 };
    }
    const qint64 left = *due - nowMsecs;
    if (left > QuickReminder::longestInterval * qint64(60000)) {
        qCWarning(lcKeptReminder) << "the kept reminder is due at" << dueText
                                  << ", further ahead than any reminder; its alert opens now";
        return { Restart::AlertNow, 0 };
    }
    if (left <= 0)
        return { Restart::AlertNow, 0 };
    return { Restart::Rearm, left };
}

KeptReminder::KeptReminder(QuickReminder& reminder, QObject* parent)
    : QObject(parent)
    , m_reminder(reminder)
{
    connect(&reminder, &QuickReminder::rescheduled, this, &KeptReminder::keep);
    connect(&reminder, &QuickReminder::armedChanged, this, [this](bool armed) {
        if (!armed)
            forget();
    });
    m_forgetAgain.setInterval(forgetAgainMs);
    connect(&m_forgetAgain, &QTimer::timeout, this, &KeptReminder::tryForget);
}

KeptReminder::~KeptReminder()
{
    if (m_forgetAgain.isActive())
        tryForget();
}

void KeptReminder::restore()
{
    const SettingsStore store;
    const QString kept = store.read(Catalogue::KeptDue);
    const Restart restart = restartFor(kept, globals::NowWithMsecs().toMSecsSinceEpoch());
    if (restart.kind == Restart::Nothing)
        return;
#ifndef Q_OS_WIN
    // An earlier run alerted (or cancelled) it and could not remove it: it must not come again.
    if (const std::optional<qint64> due = parseDue(kept);
        due && markedDone(store.location(), *due)) {
        qCWarning(lcKeptReminder) << "the kept reminder due at" << kept
                                  << "was done with by an earlier run; it is removed now";
        m_keptDue = *due;
        tryForget();
        return;
    }
#endif
    // The store already holds this reminder: arming it writes nothing, and it is forgotten as
    // soon as it comes due.
    m_keptMessage = store.read(Catalogue::KeptMessage);
    m_keptDue = globals::NowWithMsecs().toMSecsSinceEpoch() + restart.msLeft;
    m_reminder.resume(restart.msLeft, m_keptMessage);
}

void KeptReminder::keep()
{
    if (!m_reminder.isArmed())
        return;
    const qint64 due = globals::NowWithMsecs().toMSecsSinceEpoch() + m_reminder.msUntilDue();
    const QString message = m_reminder.ReminderMessage();
    if (m_keptDue && std::abs(due - *m_keptDue) < keptToleranceMs && message == m_keptMessage)
        return;
    SettingsStore store;
    store.write(Catalogue::KeptDue, dueText(due));
    store.write(Catalogue::KeptMessage, message);
    if (!store.commit()) {
        // Left unkept, so that the next change of the reminder tries again.
        m_keptDue.reset();
        m_keptMessage.clear();
        Q_EMIT storeFailed(Failure::Keep);
        return;
    }
    // What an earlier failure left in the store is now overwritten.
    m_forgetAgain.stop();
    m_keptDue = due;
    m_keptMessage = message;
}

void KeptReminder::forget()
{
    if (!m_keptDue)
        return;
    if (tryForget())
        return;
#ifndef Q_OS_WIN
    if (!markDone(SettingsStore().location(), *m_keptDue))
        qCWarning(lcKeptReminder) << "the reminder kept in" << SettingsStore().location()
                                  << "can neither be removed nor marked as done with";
#endif
    Q_EMIT storeFailed(Failure::Forget);
}

bool KeptReminder::tryForget()
{
    SettingsStore store;
    store.remove(Catalogue::KeptDue);
    store.remove(Catalogue::KeptMessage);
    if (!store.commit()) {
        m_forgetAgain.start();
        return false;
    }
    m_forgetAgain.stop();
    m_keptDue.reset();
    m_keptMessage.clear();
    return true;
}
