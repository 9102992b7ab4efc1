#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a clock killed during a save can leave beside the settings file: the lock of the save (and
// the lock QLockFile takes to remove a stale one), and, where the file system has no unnamed
// temporary files, the temporary file it was writing. Called at start-up by the one clock of the
// session. A lock goes only when QLockFile itself would take it for stale (its process is gone on
// this computer, or it is older than its stale time); a temporary only where its name is one the
// settings library makes and no user would, only when no save can be running, and only when it
// is older than this clock. Returns the names of the files removed.
QStringList clearSettingsLeftovers(const QString& settingsFile, const QDateTime& startedAt);
