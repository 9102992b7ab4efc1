#include "shared/settings/settingsstore.h"

#include "shared/platform/testseams.h"
#include "shared/settings/settingsfile.h"

#include <QLoggingCategory>

#ifdef Q_OS_WIN
#include <QStringList>
#include <QtEndian>
#include <qt_windows.h>
#endif

Q_LOGGING_CATEGORY(lcSettings, "vantor.settings")

namespace {
QString path(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

QSettings::Format storeFormat()
{
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    return SettingsFile::format();
#endif
}

#ifdef Q_OS_WIN
// QSettings::value() would turn an "@Variant(...)" text in the registry into the type it names,
// so values are read from the registry here, as the text they are. The keys are looked up where
// QSettings looks: the program's own key first, then the organisation's defaults, then the
// machine's.
std::optional<QString> registryText(const QString& section, const QString& key)
{
    struct Place {
        HKEY root;
        const wchar_t* path;
    };
    const Place places[] = {
        { HKEY_CURRENT_USER, L"Software\\Vantor\\Vantor\\" },
        { HKEY_CURRENT_USER, L"Software\\Vantor\\OrganizationDefaults\\" },
        { HKEY_LOCAL_MACHINE, L"Software\\Vantor\\Vantor\\" },
        { HKEY_LOCAL_MACHINE, L"Software\\Vantor\\OrganizationDefaults\\" },
    };
    auto plain = [](QString part) {
        // QSettings writes a text that starts with "@" with a second one in front.
        if (part.startsWith(QLatin1String("@@")))
            part.remove(0, 1);
        return part;
    };
    for (const Place& place : places) {
        const std::wstring subKey = place.path + section.toStdWString();
        const std::wstring name = key.toStdWString();
        HKEY handle = nullptr;
        if (RegOpenKeyExW(place.root, subKey.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
            continue;
        DWORD type = 0;
        DWORD size = 0;
        QByteArray data;
        LONG result = RegQueryValueExW(handle, name.c_str(), nullptr, &type, nullptr, &size);
        if (result == ERROR_SUCCESS) {
            data.resize(qsizetype(size) + 4, '\0');
            result = RegQueryValueExW(
                handle, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
            data.truncate(size);
        }
        RegCloseKey(handle);
        if (result != ERROR_SUCCESS)
            continue;
        const auto* chars = reinterpret_cast<const char16_t*>(data.constData());
        const qsizetype count = data.size() / 2;
        switch (type) {
        case REG_SZ:
        case REG_EXPAND_SZ: {
            QString text = QString::fromUtf16(chars, count);
            while (text.endsWith(QChar(u'\0')))
                text.chop(1);
            return plain(text);
        }
        case REG_MULTI_SZ: {
            QStringList parts = QString::fromUtf16(chars, count).split(QChar(u'\0'));
            while (!parts.isEmpty() && parts.constLast().isEmpty())
                parts.removeLast();
            for (QString& part : parts)
                part = plain(part);
            return parts.join(QStringLiteral(", "));
        }
        case REG_DWORD:
            if (data.size() >= 4)
                return QString::number(qFromLittleEndian<qint32>(data.constData()));
            return std::nullopt;
        case REG_QWORD:
            if (data.size() >= 8)
                return QString::number(qFromLittleEndian<qint64>(data.constData()));
            return std::nullopt;
        default:
            // A binary value is no text of this program's.
            return std::nullopt;
        }
    }
    return std::nullopt;
}
#endif
} // namespace

SettingsStore::SettingsStore()
    : m_settings(
        storeFormat(), QSettings::UserScope, QStringLiteral("Vantor"), QStringLiteral("Vantor"))
{
}

std::optional<QString> SettingsStore::text(const QString& path) const
{
#ifdef Q_OS_WIN
    const qsizetype slash = path.indexOf(u'/');
    return registryText(path.left(slash), path.mid(slash + 1));
#else
    // The file's reader holds every value as text.
    const QVariant value = m_settings.value(path);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
#endif
}

QString SettingsStore::read(const SettingKey& key) const
{
    return read(QString::fromLatin1(key.section), QString::fromLatin1(key.key), key.defaultText());
}

QString SettingsStore::read(
    const QString& section, const QString& key, const QString& defaultText) const
{
    // An outside edit can leave a value such as "1, 2", which the INI format reads as a list; it
    // comes back joined again, the text the user wrote, and the readers judge it like any other.
    return text(path(section, key)).value_or(defaultText);
}

void SettingsStore::write(const SettingKey& key, const QString& text)
{
    write(QString::fromLatin1(key.section), QString::fromLatin1(key.key), text);
}

void SettingsStore::write(const QString& section, const QString& key, const QString& text)
{
    if (const auto& observe = TestSeams::active().storeWrite)
        observe(section, key, text);
    remember(path(section, key));
    m_settings.setValue(path(section, key), text);
}

void SettingsStore::remove(const SettingKey& key)
{
    const QString p = path(QString::fromLatin1(key.section), QString::fromLatin1(key.key));
    remember(p);
    m_settings.remove(p);
}

void SettingsStore::remember(const QString& p)
{
    if (!m_before.contains(p))
        m_before.insert(p, text(p));
}

bool SettingsStore::commit()
{
    m_settings.sync();
    // Only a write that did not happen is a failure. (The file's own reader never reports a
    // format error: lines it cannot read are left out, and the save goes on.)
    const bool ok = m_settings.status() != QSettings::AccessError;
    if (!ok) {
        qCWarning(lcSettings) << "could not write the settings to" << location();
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
            if (it.value())
                m_settings.setValue(it.key(), *it.value());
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
