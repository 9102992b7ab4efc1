#pragma once

#include "settingscatalogue.h"

#include <QSettings>
#include <QString>

// The per-user store: the registry on Windows, ~/.config/Vantor/Vantor.conf elsewhere.
// Every value goes in and comes out as text. Writes reach the disk at commit() or when the
// store object goes away; commit() says whether they did.
class SettingsStore
{
public:
    SettingsStore();

    QString read(const SettingKey &key) const;
    QString read(const QString &section, const QString &key, const QString &defaultText) const;
    void write(const SettingKey &key, const QString &text);
    void write(const QString &section, const QString &key, const QString &text);
    void remove(const SettingKey &key);

    bool commit();
    QString location() const;

private:
    QSettings m_settings;
};
