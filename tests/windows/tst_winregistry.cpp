// The settings store on Windows is the registry: HKEY_CURRENT_USER\Software\Vantor\Vantor with
// the subkeys Position and Options, every value a string (REG_SZ), so that regedit shows the
// user the same decimal texts the program reads. Checked here with the registry's own calls.
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"

#include <QTest>

#include <qt_windows.h>

#include <optional>
#include <vector>

namespace {

const wchar_t* const vendorKey = L"Software\\Vantor";

struct RegistryValue {
    DWORD type = REG_NONE;
    QString text; // for REG_SZ
};

std::wstring subkey(const QString& section)
{
    return (QStringLiteral("Software\\Vantor\\Vantor\\") + section).toStdWString();
}

std::optional<RegistryValue> registryValue(const QString& section, const QString& key)
{
    const std::wstring path = subkey(section);
    const std::wstring name = key.toStdWString();
    DWORD type = REG_NONE;
    DWORD size = 0;
    // RRF_NOEXPAND: the type as stored, REG_EXPAND_SZ not turned into REG_SZ.
    const DWORD flags = RRF_RT_ANY | RRF_NOEXPAND;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), flags, &type, nullptr, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(
            HKEY_CURRENT_USER, path.c_str(), name.c_str(), flags, &type, data.data(), &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    RegistryValue value;
    value.type = type;
    if (type == REG_SZ)
        value.text = QString::fromWCharArray(data.data());
    return value;
}

// An edit made outside the program, as regedit or "reg add" would make it.
bool setRaw(const QString& section, const QString& key, DWORD type, const QByteArray& bytes)
{
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, subkey(section).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
            nullptr, &handle, nullptr)
        != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExW(handle, key.toStdWString().c_str(), 0, type,
        reinterpret_cast<const BYTE*>(bytes.constData()), DWORD(bytes.size()));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
}

QByteArray dword(quint32 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

class tst_WinRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyKeyIsAStringInItsSubkey();
    void textsAreStoredUnchanged_data();
    void textsAreStoredUnchanged();
    void removedKeyIsGone();
    void outsideEditsReadAsText_data();
    void outsideEditsReadAsText();
};

void tst_WinRegistry::init()
{
    // Each test program has a fresh prefix of its own; each case here starts from nothing too.
    RegDeleteTreeW(HKEY_CURRENT_USER, vendorKey);
}

void tst_WinRegistry::cleanup()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, vendorKey);
}

void tst_WinRegistry::everyKeyIsAStringInItsSubkey()
{
    using namespace Catalogue;
    std::vector<SettingKey> keys(optionsWriteOrder.begin(), optionsWriteOrder.end());
    keys.insert(keys.end(), { Top, Left, Splash });
    {
        SettingsStore store;
        for (const SettingKey& key : keys)
            store.write(key, key.defaultText());
        QVERIFY(store.commit());
    }
    for (const SettingKey& key : keys) {
        const QString section = QString::fromLatin1(key.section);
        const QString name = QString::fromLatin1(key.key);
        const std::optional<RegistryValue> value = registryValue(section, name);
        QVERIFY2(
            value, qPrintable(section + u'\\' + name + QStringLiteral(" is not in the registry")));
        QVERIFY2(value->type == REG_SZ,
            qPrintable(section + u'\\' + name + QStringLiteral(" has type %1").arg(value->type)));
        QCOMPARE(value->text, key.defaultText());
    }
    // Nothing lands beside the two subkeys, e.g. a value named "Options/Top" in the main key.
    HKEY main = nullptr;
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vantor\\Vantor", 0, KEY_READ, &main),
        LONG(ERROR_SUCCESS));
    DWORD subkeys = 0;
    DWORD values = 0;
    QCOMPARE(RegQueryInfoKeyW(main, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                 nullptr, nullptr, nullptr, nullptr),
        LONG(ERROR_SUCCESS));
    RegCloseKey(main);
    QCOMPARE(subkeys, DWORD(2));
    QCOMPARE(values, DWORD(0));
}

void tst_WinRegistry::textsAreStoredUnchanged_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("twips") << "Position"
                           << "Top"
                           << "1500";
    QTest::newRow("negative twips") << "Position"
                                    << "Left"
                                    << "-15";
    QTest::newRow("colour") << "Options"
                            << "BGcolor"
                            << "16777215";
    // A number-looking text must not become a REG_DWORD.
    QTest::newRow("flag") << "Options"
                          << "24hour"
                          << "0";
    QTest::newRow("fractional hour") << "Options"
                                     << "Morning"
                                     << "7.5";
    QTest::newRow("empty path") << "Options"
                                << "WAVname"
                                << "";
    // A comma made a list of it in the Linux settings file; the registry keeps it as one string.
    QTest::newRow("path with comma") << "Options"
                                     << "WAVname"
                                     << "C:\\Sounds\\a, b.wav";
    // Windows file names are UTF-16; an ANSI round trip would lose these characters.
    QTest::newRow("path beyond ANSI")
        << "Options"
        << "WAVname" << QStringLiteral("C:\\Klänge\\Glocke \u266A \u4E2D.wav");
}

void tst_WinRegistry::textsAreStoredUnchanged()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    {
        SettingsStore store;
        store.write(section, key, text);
        QVERIFY(store.commit());
    }
    const std::optional<RegistryValue> value = registryValue(section, key);
    QVERIFY(value);
    QCOMPARE(value->type, DWORD(REG_SZ));
    QCOMPARE(value->text, text);
    QCOMPARE(SettingsStore().read(section, key, QStringLiteral("absent")), text);
}

void tst_WinRegistry::removedKeyIsGone()
{
    // The options dialog deletes OnTop when it cannot read it; the value must go, not be emptied.
    {
        SettingsStore store;
        store.write(Catalogue::OnTop, QStringLiteral("yes"));
        store.write(Catalogue::ShowTime, QStringLiteral("1"));
        QVERIFY(store.commit());
    }
    QVERIFY(registryValue(QStringLiteral("Options"), QStringLiteral("OnTop")));
    {
        SettingsStore store;
        store.remove(Catalogue::OnTop);
        QVERIFY(store.commit());
    }
    QVERIFY(!registryValue(QStringLiteral("Options"), QStringLiteral("OnTop")));
    QVERIFY(registryValue(QStringLiteral("Options"), QStringLiteral("ShowTime")));
    QCOMPARE(SettingsStore().read(Catalogue::OnTop), QStringLiteral("0"));
}

void tst_WinRegistry::outsideEditsReadAsText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // regedit's "DWORD value" is the obvious way for a user to set a number by hand.
    QTest::newRow("DWORD 0") << int(REG_DWORD) << dword(0) << "0";
    QTest::newRow("DWORD white") << int(REG_DWORD) << dword(16777215) << "16777215";
    QTest::newRow("multi-string") << int(REG_MULTI_SZ)
                                  << utf16(QStringLiteral("1")) + utf16(QStringLiteral("2"))
            + QByteArray(2, '\0') << "1, 2";
    QTest::newRow("string") << int(REG_SZ) << utf16(QStringLiteral("255")) << "255";
}

void tst_WinRegistry::outsideEditsReadAsText()
{
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QVERIFY(setRaw(QStringLiteral("Options"), QStringLiteral("DotColor"), DWORD(type), bytes));
    QCOMPARE(SettingsStore().read(Catalogue::DotColor), expected);
}

QTEST_GUILESS_MAIN(tst_WinRegistry)
#include "tst_winregistry.moc"
