// The settings store reading any file and saving into it: never a crash, a type built from the
// file, or a save that fails or changes what the rest of the file meant.
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsfile.h"
#include "shared/settings/settingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

QTemporaryDir* folder = nullptr;
int edits = 0;

QMap<QString, QString> everyKey()
{
    QMap<QString, QString> keys;
    const SettingsStore store;
    for (const SettingKey& key : Catalogue::all)
        keys.insert(QString::fromLatin1(key.key),
            store.read(QString::fromLatin1(key.section), QString::fromLatin1(key.key),
                QStringLiteral("\x01absent")));
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // A malformed file is said in the log each time; thousands of times here.
    QLoggingCategory::setFilterRules(QStringLiteral("vantor.settings.warning=false"));
    const QString base
        = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/vantor-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->path()));
    QSettings::setPath(SettingsFile::format(), QSettings::UserScope, folder->path());
    QDir(folder->path()).mkpath(QStringLiteral("Vantor"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The format on its own: what was read is written so that it reads the same, well-formed.
    const SettingsFile::Parsed first = SettingsFile::parse(bytes);
    const QByteArray written = SettingsFile::serialise(first.values);
    const SettingsFile::Parsed second = SettingsFile::parse(written);
    require(!second.malformed, "a written file is well-formed");
    require(second.values == first.values, "a written file reads as what was read");
    require(SettingsFile::serialise(second.values) == written, "writing is stable");

    // The store: the file as an outside edit left it, a save of the position, a fresh read.
    const QString path = folder->path() + QStringLiteral("/Vantor/Vantor.conf");
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the test file opens");
        require(file.write(bytes.data(), bytes.size()) == bytes.size(), "the test file is written");
        // QSettings reads a file again only when its size or time changed.
        file.setFileTime(
            QDateTime::fromSecsSinceEpoch(1000000000 + ++edits), QFileDevice::FileModificationTime);
    }
    QMap<QString, QString> expected;
    {
        SettingsStore store;
        expected = everyKey();
        store.write(Catalogue::Top, QStringLiteral("1500"));
        // A file larger than the store reads is never written: the save would cut it short.
        const bool saved = store.commit();
        require(saved == (bytes.size() <= SettingsFile::maxSize),
            "a save into a writable file succeeds unless the file is too large to read whole");
        if (!saved)
            return 0;
    }
    expected.insert(QStringLiteral("Top"), QStringLiteral("1500"));
    require(everyKey() == expected, "a save keeps what the rest of the file meant");
    return 0;
}
