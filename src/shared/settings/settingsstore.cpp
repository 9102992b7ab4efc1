#include "shared/settings/settingsstore.h"

#include "shared/platform/testseams.h"
#include "shared/settings/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <QFile>
#include <sys/stat.h>
#endif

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

#ifndef Q_OS_WIN
// Where QSettings keeps a user's settings of this program in a format of the program's own. The
// store names the file itself: QSettings given only the program's name would also read the
// folder-wide and system-wide files beside it, each of them opened before anything could judge it.
QString settingsFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Vantor/Vantor.conf");
}

// Why the settings file cannot be read or written, or nothing when it can: opening a FIFO
// blocks until someone writes into it, a device can be read for ever, and a save would write
// through a link to either.
QString refusal(const QString& file)
{
    // QFileInfo takes a character device for a file.
    const QByteArray name = QFile::encodeName(file);
    struct stat target { };
    if (::stat(name.constData(), &target) != 0) {
        struct stat link { };
        if (::lstat(name.constData(), &link) == 0)
            return QStringLiteral("it is a link to nothing");
        return {};
    }
    if (S_ISREG(target.st_mode))
        return {};
    return S_ISDIR(target.st_mode) ? QStringLiteral("it is a folder")
                                   : QStringLiteral("it is no regular file");
}

// Each problem once a run, not once for every read of the store.
void reportRefusal(const QString& file, const QString& why)
{
    static QString reported;
    const QString line = file + u' ' + why;
    if (line == reported)
        return;
    reported = line;
    qCWarning(lcSettings).noquote()
        << "the settings file" << file << "is not read or written:" << why
        << "- Vantor starts with its defaults";
}

// Another process's lock on the file, judged as QLockFile judges it (the host and the process
// it names, and its age), with a short wait: the save that QSettings runs would wait for it
// for good, on the thread that draws every window.
bool lockIsFree(const QString& file)
{
    if (!QFileInfo(file).absoluteDir().exists())
        return true; // nothing saved yet, so nothing locked either
    QLockFile probe(file + QStringLiteral(".lock"));
    if (probe.tryLock(SettingsStore::lockWaitMs)) {
        probe.unlock();
        return true;
    }
    qint64 pid = 0;
    QString host, app;
    if (probe.error() == QLockFile::LockFailedError && probe.getLockInfo(&pid, &host, &app))
        qCWarning(lcSettings).noquote() << "the settings file" << file << "is locked by process"
                                        << pid << "on" << host << "- not saved";
    else
        qCWarning(lcSettings).noquote()
            << "the settings file" << file << "cannot be locked for a save - not saved";
    return false;
}
#endif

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

QSettings::Format SettingsStore::format()
{
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    return SettingsFile::format();
#endif
}

SettingsStore::SettingsStore()
{
#ifdef Q_OS_WIN
    m_settings.emplace(
        format(), QSettings::UserScope, QStringLiteral("Vantor"), QStringLiteral("Vantor"));
#else
    const QString file = settingsFilePath();
    const QString why = refusal(file);
    if (why.isEmpty())
        m_settings.emplace(file, format());
    else
        reportRefusal(file, why);
#endif
}

SettingsStore::~SettingsStore()
{
    commit();
}

std::optional<QString> SettingsStore::text(const QString& path) const
{
    if (!m_settings)
        return std::nullopt;
#ifdef Q_OS_WIN
    const qsizetype slash = path.indexOf(u'/');
    return registryText(path.left(slash), path.mid(slash + 1));
#else
    // The file's reader holds every value as text.
    const QVariant value = m_settings->value(path);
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
    const QString p = path(section, key);
    for (auto it = m_pending.crbegin(); it != m_pending.crend(); ++it) {
        if (it->first == p)
            return it->second.value_or(defaultText);
    }
    // An outside edit can leave a value such as "1, 2", which the INI format reads as a list; it
    // comes back joined again, the text the user wrote, and the readers judge it like any other.
    return text(p).value_or(defaultText);
}

void SettingsStore::write(const SettingKey& key, const QString& text)
{
    write(QString::fromLatin1(key.section), QString::fromLatin1(key.key), text);
}

void SettingsStore::write(const QString& section, const QString& key, const QString& text)
{
    if (const auto& observe = TestSeams::active().storeWrite)
        observe(section, key, text);
    m_pending.emplace_back(path(section, key), text);
}

void SettingsStore::remove(const SettingKey& key)
{
    m_pending.emplace_back(
        path(QString::fromLatin1(key.section), QString::fromLatin1(key.key)), std::nullopt);
}

bool SettingsStore::commit()
{
    if (m_pending.empty())
        return true;
    const auto pending = std::exchange(m_pending, {});
#ifndef Q_OS_WIN
    // The file may have become something else since this store was opened.
    const QString why = m_settings ? refusal(location()) : QStringLiteral("(refused)");
    if (!why.isEmpty()) {
        if (m_settings)
            reportRefusal(location(), why);
        qCWarning(lcSettings) << "could not write the settings to" << location();
        return false;
    }
    // Nothing reaches QSettings before the lock is known to be free: changes it holds would be
    // saved, and waited for, when it goes away.
    if (!lockIsFree(location()))
        return false;
#endif
    // What each changed key held before. Every store object of the process shares the file's
    // unwritten changes, so a commit that fails takes its own back: otherwise the next store to
    // reach the disk would write them, long after the user was told they were not stored.
    QHash<QString, std::optional<QString>> before;
    for (const auto& [p, value] : pending) {
        if (!before.contains(p))
            before.insert(p, text(p));
        if (value)
            m_settings->setValue(p, *value);
        else
            m_settings->remove(p);
    }
    m_settings->sync();
    // Only a write that did not happen is a failure. (The file's own reader never reports a
    // format error: lines it cannot read are left out, and the save goes on.)
    const bool ok = m_settings->status() != QSettings::AccessError;
    if (!ok) {
        qCWarning(lcSettings) << "could not write the settings to" << location();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.value())
                m_settings->setValue(it.key(), *it.value());
            else
                m_settings->remove(it.key());
        }
    }
    return ok;
}

QString SettingsStore::location() const
{
#ifdef Q_OS_WIN
    return m_settings->fileName();
#else
    return settingsFilePath();
#endif
}

namespace globals {

void readOptions(const SettingsStore& store)
{
    for (const SettingKey& key : Catalogue::options)
        Catalogue::load(Current, key, store.read(key));
}

} // namespace globals
