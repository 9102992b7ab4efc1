#include "session/settingsleftovers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSession)

namespace {

// Qt names a save's temporary file "Vantor.conf." and six random ASCII letters of either case,
// never a digit. Of such names, those a person would type (all small, all capitals, or a
// capitalised word: "backup", "BEFORE", "Backup") are left alone; Qt draws one of them for
// about one save in twenty, which then only stays behind. Matched by hand: a pattern would cost
// every start a regular expression and its compiled code.
bool isSaveTemporary(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    int upper = 0;
    for (QChar c : suffix) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            ++upper;
        else if (u < u'a' || u > u'z')
            return false;
    }
    const bool capitalised = upper == 1 && suffix[0].isUpper();
    return upper != 0 && upper != 6 && !capitalised;
}

enum class LockState { Absent, Removed, Held };

// QLockFile's own judgement: taking the lock removes it where it is stale, and letting it go
// removes the one taken.
LockState clearStaleLock(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return LockState::Absent;
    QLockFile lock(path);
    if (!lock.tryLock(0))
        return LockState::Held;
    lock.unlock();
    return LockState::Removed;
}

} // namespace

QStringList clearSettingsLeftovers(const QString& settingsFile, const QDateTime& startedAt)
{
    QStringList removed;
    const QFileInfo settings(settingsFile);
    const QDir folder = settings.absoluteDir();
    if (!settings.isAbsolute() || !folder.exists())
        return removed; // the registry, or nothing stored yet

    bool saving = false;
    for (const QString& lockName : { settings.fileName() + QStringLiteral(".lock"),
             settings.fileName() + QStringLiteral(".rmlock") }) {
        switch (clearStaleLock(folder.filePath(lockName))) {
        case LockState::Absent:
            break;
        case LockState::Removed:
            removed << lockName;
            break;
        case LockState::Held:
            saving = true;
            qCInfo(lcSession) << "the settings lock" << folder.filePath(lockName)
                              << "belongs to a running process and stays";
            break;
        }
    }

    if (!saving) {
        const QString prefix = settings.fileName() + u'.';
        QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            if (!name.startsWith(prefix) || !isSaveTemporary(QStringView(name).mid(prefix.size())))
                continue;
            if (entries.fileInfo().lastModified() >= startedAt)
                continue; // written since this clock started: not a leftover
            if (QFile::remove(entries.filePath()))
                removed << name;
        }
    }
    for (const QString& name : std::as_const(removed))
        qCInfo(lcSession) << "removed" << folder.filePath(name)
                          << "left by a clock that was stopped during a save";
    return removed;
}
