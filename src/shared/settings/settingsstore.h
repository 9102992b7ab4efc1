#pragma once

#include "shared/settings/settingscatalogue.h"

#include <QSettings>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The per-user store: the registry on Windows, ~/.config/Vantor/Vantor.conf elsewhere.
// Every value goes in and comes out as text. Writes reach the disk at commit() or when the
// store object goes away; commit() says whether they did.
//
// Only a regular file (or none) is read as the settings file: anything else (a FIFO, a device,
// a folder) reads as an empty store and is never written. A file larger than SettingsFile::maxSize
// is read up to that size and is never written either, so that no save cuts off the rest of it.
class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The format the store is kept in: the registry's on Windows, the program's own file format
    // (settingsfile.h) elsewhere.
    static QSettings::Format format();

    // How long a save waits for another process's lock on the file before it gives up.
    static constexpr int lockWaitMs = 100;

    QString read(const SettingKey& key) const;
    QString read(const QString& section, const QString& key, const QString& defaultText) const;
    void write(const SettingKey& key, const QString& text);
    void write(const QString& section, const QString& key, const QString& text);
    void remove(const SettingKey& key);

    bool commit();
    QString location() const;

private:
    std::optional<QString> text(const QString& path) const;

    // None while the settings file is not a regular file.
    std::optional<QSettings> m_settings;
    // Writes (a text) and removals (none) since the last commit, in the order they were made.
    std::vector<std::pair<QString, std::optional<QString>>> m_pending;
};

namespace globals {
// Reads every option from the store into Current, in start-up order.
void readOptions(const SettingsStore& store);
} // namespace globals
