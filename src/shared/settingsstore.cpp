/*
 * Keeps settings as text in the user's native QSettings store, under section/key paths. write()
 * and remove() change QSettings at once, so a later read() sees the new state before it is saved,
 * and both first note in m_before what the key held. commit() syncs and, when that fails, puts the
 * noted values back. Either way the notes start afresh after it.
 */
#include "shared/settingsstore.h"

#include "shared/testseams.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSettings, "vantor.settings")

namespace {
QString path(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

SettingsStore::WriteObserver &writeObserver()
{
    return TestSeams::active().storeWrite;
}
} // namespace

SettingsStore::SettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantor"),
                 QStringLiteral("Vantor"))
{
}

QString SettingsStore::read(const SettingKey &key) const
{
    return read(QString::fromLatin1(key.section), QString::fromLatin1(key.key),
                key.defaultText());
}

QString SettingsStore::read(const QString &section, const QString &key,
                            const QString &defaultText) const
{
    // An absent key gives an invalid value and so the default; a stored empty text is valid and
    // comes back empty.
    const QVariant value = m_settings.value(path(section, key));
    if (!value.isValid())
        return defaultText;
    // An outside edit can leave a value such as "1, 2", which the native format reads as a list;
    // joined again it is the text the user wrote, and the readers judge it like any other text.
    if (value.userType() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        return list.join(QStringLiteral(", "));
    }
    return value.toString();
}

void SettingsStore::write(const SettingKey &key, const QString &text)
{
    write(QString::fromLatin1(key.section), QString::fromLatin1(key.key), text);
}

void SettingsStore::write(const QString &section, const QString &key, const QString &text)
{
    if (writeObserver())
        writeObserver()(section, key, text);
    // Must come before setValue(), or the note would hold the new text.
    remember(path(section, key));
    m_settings.setValue(path(section, key), text);
}

void SettingsStore::setWriteObserverForTest(WriteObserver observer)
{
    writeObserver() = std::move(observer);
}

void SettingsStore::remove(const SettingKey &key)
{
    const QString p = path(QString::fromLatin1(key.section), QString::fromLatin1(key.key));
    remember(p);
    m_settings.remove(p);
}

// Only the first value since the last commit is kept: with 8 stored, writing 9 and then 10 leaves
// 8 noted. An absent key is noted as an invalid value, which commit() turns back into a removal.
void SettingsStore::remember(const QString &p)
{
    if (!m_before.contains(p))
        m_before.insert(p, m_settings.value(p));
}

bool SettingsStore::commit()
{
    m_settings.sync();
    const bool ok = m_settings.status() == QSettings::NoError;
    if (!ok) {
        qCWarning(lcSettings) << "could not write the settings to" << location();
        // QSettings holds on to changes it could not save and would try them again at a later
        // sync.
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
            if (it.value().isValid())
                m_settings.setValue(it.key(), it.value());
            else
                m_settings.remove(it.key());
        }
    }
    m_before.clear();
    return ok;
}

QString SettingsStore::location() const
{
    return m_settings.fileName();
}
