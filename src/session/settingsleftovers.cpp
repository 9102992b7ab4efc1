#include "session/settingsleftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcSession)

namespace {

// The settings library writes "Vantor.conf.XXXXXX" with six random letters and digits. A name
// of six letters of one case is far more likely a user's own copy ("Vantor.conf.backup") than
// a temporary, and is left alone.
bool looksLikeTemporary(const QString& suffix)
{
    static const QRegularExpression sixRandom(QStringLiteral("^[A-Za-z0-9]{6}$"));
    if (!sixRandom.match(suffix).hasMatch())
        return false;
    const bool mixedCase = suffix != suffix.toLower() && suffix != suffix.toUpper();
    const bool digit
        = std::any_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c.isDigit(); });
    return mixedCase || digit;
}

bool lockIsOurs(const QString& lockPath)
{
    qint64 pid = 0;
    QString host, app;
    QLockFile lock(lockPath);
    if (!lock.getLockInfo(&pid, &host, &app))
        return true; // empty or garbled: killed before its owner was written
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

} // namespace

QStringList clearSettingsLeftovers(const QString& settingsFile, const QDateTime& startedAt)
{
    QStringList removed;
    const QFileInfo settings(settingsFile);
    const QDir folder = settings.absoluteDir();
    if (!settings.isAbsolute() || !folder.exists())
        return removed; // the registry, or nothing stored yet

    const QString lockName = settings.fileName() + QStringLiteral(".lock");
    const QString lockPath = folder.filePath(lockName);
    if (QFileInfo(lockPath).isFile() && lockIsOurs(lockPath) && QFile::remove(lockPath))
        removed << lockName;

    const QString prefix = settings.fileName() + u'.';
    const QFileInfoList candidates = folder.entryInfoList(
        QStringList { prefix + QStringLiteral("??????") }, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : candidates) {
        if (!looksLikeTemporary(file.fileName().mid(prefix.size())))
            continue;
        if (file.lastModified() >= startedAt)
            continue; // written since this clock started: not a leftover
        if (QFile::remove(file.absoluteFilePath()))
            removed << file.fileName();
    }
    for (const QString& name : std::as_const(removed))
        qCInfo(lcSession) << "removed" << folder.filePath(name)
                          << "left by a clock that was stopped during a save";
    return removed;
}
