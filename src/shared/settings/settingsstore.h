#pragma once

#include "shared/settings/settingscatalogue.h"

#include <QHash>
#include <QSettings>
#include <QString>
#include <functional>
#include <optional>

// The per-user store: the registry on Windows, ~/.config/Vantor/Vantor.conf elsewhere.
// Every value goes in and comes out as text. Writes reach the disk at commit() or when the
// store object goes away; commit() says whether they did.
class SettingsStore {
public:
    SettingsStore();

    QString read(const SettingKey& key) const;
    QString read(const QString& section, const QString& key, const QString& defaultText) const;
    void write(const SettingKey& key, const QString& text);
    void write(const QString& section, const QString& key, const QString& text);
    void remove(const SettingKey& key);

    bool commit();
    QString location() const;

private:
    void remember(const QString& path);
    std::optional<QString> text(const QString& path) const;

    QSettings m_settings;
    // What each key held before this store first changed it. Every store object of the process
    // shares the file's unwritten changes, so a commit that fails takes its own back: otherwise
    // the next store to reach the disk would write them, long after the user was told they
    // were not stored.
    QHash<QString, std::optional<QString>> m_before;
};
