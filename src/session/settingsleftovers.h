#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a clock killed during a save leaves beside the settings file: the lock of the save and the
// temporary file it was writing. Called by the one clock of the session at start-up, when no
// other clock can be saving: a lock from this computer then has no living owner, whatever its
// contents say (a kill between creating the lock and writing its owner into it leaves an empty
// one, which Qt would wait 30 seconds for). Locks written on another computer (a home folder on
// the network) are left to Qt's own test. Returns the names of the files removed.
QStringList clearSettingsLeftovers(const QString& settingsFile, const QDateTime& startedAt);
