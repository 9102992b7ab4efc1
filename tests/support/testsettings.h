#pragma once

#include "shared/settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The settings store as the program opens it, for a test to look at or to prepare: through the
// program's own file format, since QSettings keeps one parsed copy of a file per process and a
// reader of another format would share it.
inline QSettings programSettings()
{
    return QSettings(SettingsStore::format(), QSettings::UserScope, QStringLiteral("Vantor"),
        QStringLiteral("Vantor"));
}

// A private settings store for one test: a temporary folder on Linux, the (per-run, fresh)
// registry key on Windows, emptied at the start and at the end.
class TestSettings {
public:
    TestSettings()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        clear();
    }
    ~TestSettings() { clear(); }

    // A fresh reader each time, as a new run of the program would be.
    static QString value(const QString& section, const QString& key)
    {
        return store().value(section + u'/' + key).toString();
    }
    static bool contains(const QString& section, const QString& key)
    {
        return store().contains(section + u'/' + key);
    }
    static void set(const QString& section, const QString& key, const QString& text)
    {
        QSettings s = store();
        s.setValue(section + u'/' + key, text);
        s.sync();
    }
    static void clear()
    {
        QSettings s = store();
        s.clear();
        s.sync();
    }
    // The settings file as text, where the store is a file.
    QString fileText() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString filePath() const { return store().fileName(); }
    QString folder() const { return m_dir.path(); }

private:
    static QSettings store() { return programSettings(); }
    QTemporaryDir m_dir;
};
