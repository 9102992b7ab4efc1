// What Explorer and the taskbar learn from vantor.exe itself, read through the same Windows calls
// they use: the version resource, the icon at each size, and that it is a windowed program
// (a console program would open a console window beside the clock).
#include "shared/platform/appicon.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

#include <qt_windows.h>
#include <shellapi.h>
#include <winver.h>

#include <vector>

namespace {

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vantor.exe"));
}

std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

// The version block of a file, empty when it has none.
std::vector<char> versionBlock(const QString& file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(wide(file).c_str(), &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(wide(file).c_str(), 0, size, block.data()))
        block.clear();
    return block;
}

QString versionString(std::vector<char>& block, const QString& name)
{
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
            reinterpret_cast<void**>(&translations), &length)
        || length < sizeof(Translation))
        return QStringLiteral("<no translation>");
    const QString path = QStringLiteral("\\StringFileInfo\\%1%2\\%3")
                             .arg(translations[0].language, 4, 16, QLatin1Char('0'))
                             .arg(translations[0].codePage, 4, 16, QLatin1Char('0'))
                             .arg(name);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(
            block.data(), wide(path).c_str(), reinterpret_cast<void**>(&value), &length))
        return QStringLiteral("<missing>");
    return QString::fromWCharArray(value, int(length > 0 ? length - 1 : 0));
}

// The application manifest embedded in a file (resource 1 of RT_MANIFEST), empty when it has none.
QByteArray embeddedManifest(const QString& file)
{
    HMODULE module = LoadLibraryExW(
        wide(file).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    QByteArray text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        if (HGLOBAL loaded = LoadResource(module, found))
            text = QByteArray(static_cast<const char*>(LockResource(loaded)),
                qsizetype(SizeofResource(module, found)));
    }
    FreeLibrary(module);
    return text;
}

// Each element of a manifest as "namespace|name", with its attributes and its text.
struct ManifestElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

QList<ManifestElement> manifestElements(const QByteArray& manifest, QString* error)
{
    QList<ManifestElement> elements;
    QXmlStreamReader reader(manifest);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            elements.append({ reader.namespaceUri().toString() + u'|' + reader.name().toString(),
                reader.attributes(), {} });
        else if (reader.isCharacters() && !reader.isWhitespace() && !elements.isEmpty())
            elements.last().text += reader.text().toString();
    }
    if (reader.hasError())
        *error = reader.errorString();
    return elements;
}

// The largest difference of one premultiplied channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            largest = std::max({ largest, std::abs(qRed(p[col]) - qRed(q[col])),
                std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col])),
                std::abs(qAlpha(p[col]) - qAlpha(q[col])) });
        }
    }
    return largest;
}

} // namespace

class tst_WinResources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void versionResource();
    void manifest();
    void iconAtEachSize_data();
    void iconAtEachSize();
    void windowedProgram_data();
    void windowedProgram();
};

void tst_WinResources::initTestCase()
{
    QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));
}

void tst_WinResources::versionResource()
{
    std::vector<char> block = versionBlock(programPath());
    QVERIFY2(!block.empty(), "vantor.exe has no version resource");

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    QVERIFY(length >= sizeof(VS_FIXEDFILEINFO));
    QCOMPARE(fixed->dwSignature, DWORD(0xFEEF04BD));
    // Explorer's "File version" and "Product version" come from these numbers and strings.
    QCOMPARE(int(HIWORD(fixed->dwFileVersionMS)), Version::major);
    QCOMPARE(int(LOWORD(fixed->dwFileVersionMS)), Version::minor);
    QCOMPARE(int(HIWORD(fixed->dwFileVersionLS)), Version::revision);
    QCOMPARE(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    QCOMPARE(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));

    QCOMPARE(versionString(block, QStringLiteral("ProductName")), QStringLiteral("Vantor"));
    QCOMPARE(
        versionString(block, QStringLiteral("FileVersion")), QString::fromLatin1(Version::text));
    QCOMPARE(
        versionString(block, QStringLiteral("ProductVersion")), QString::fromLatin1(Version::text));
    QCOMPARE(
        versionString(block, QStringLiteral("OriginalFilename")), QStringLiteral("vantor.exe"));
    QCOMPARE(versionString(block, QStringLiteral("LegalCopyright")),
        QStringLiteral("Copyright (c) 2026 the Vantor developers"));

    // A control: the test program carries no version resource, so the check above can tell.
    QVERIFY(versionBlock(QCoreApplication::applicationFilePath()).empty());
}

void tst_WinResources::manifest()
{
    const QByteArray manifest = embeddedManifest(programPath());
    QVERIFY2(!manifest.isEmpty(), "vantor.exe has no application manifest");
    // A control: the test program has none, so the check above can tell.
    QVERIFY(embeddedManifest(QCoreApplication::applicationFilePath()).isEmpty());

    // Windows reads the manifest before the program starts, and refuses to start a program whose
    // manifest it cannot take ("the side-by-side configuration is incorrect"): let it read this
    // one.
    const std::wstring path = wide(programPath());
    ACTCTXW context = {};
    context.cbSize = sizeof(context);
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path.c_str();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    HANDLE activation = CreateActCtxW(&context);
    QVERIFY2(activation != INVALID_HANDLE_VALUE,
        qPrintable(QStringLiteral("Windows refuses the manifest (error %1)").arg(GetLastError())));
    ReleaseActCtx(activation);

    QString error;
    const QList<ManifestElement> elements = manifestElements(manifest, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    auto find = [&](const QString& name) -> const ManifestElement* {
        for (const ManifestElement& element : elements) {
            if (element.name == name)
                return &element;
        }
        return nullptr;
    };
    const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1|");
    const QString asmV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3|");

    const ManifestElement* identity = find(asmV1 + QStringLiteral("assemblyIdentity"));
    QVERIFY(identity);
    QCOMPARE(identity->attributes.value(QLatin1String("version")).toString(),
        QString::fromLatin1(Version::text) + QStringLiteral(".0"));

    // Started by the user as the user: never the administrator's prompt.
    const ManifestElement* level = find(asmV3 + QStringLiteral("requestedExecutionLevel"));
    QVERIFY(level);
    QCOMPARE(
        level->attributes.value(QLatin1String("level")).toString(), QStringLiteral("asInvoker"));
    QCOMPARE(
        level->attributes.value(QLatin1String("uiAccess")).toString(), QStringLiteral("false"));

    // Windows 10 and 11 share one identifier.
    const ManifestElement* os
        = find(QStringLiteral("urn:schemas-microsoft-com:compatibility.v1|supportedOS"));
    QVERIFY(os);
    QCOMPARE(os->attributes.value(QLatin1String("Id")).toString(),
        QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"));

    // What Qt 6 sets at run time: per-monitor awareness, version 2.
    const ManifestElement* awareness = find(
        QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings|dpiAwareness"));
    QVERIFY(awareness);
    QCOMPARE(awareness->text.trimmed(), QStringLiteral("PerMonitorV2"));
    const ManifestElement* aware
        = find(QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings|dpiAware"));
    QVERIFY(aware);
    QCOMPARE(aware->text.trimmed(), QStringLiteral("true/pm"));

    // The common controls of version 6.
    bool commonControls = false;
    for (const ManifestElement& element : elements) {
        if (element.name == asmV1 + QStringLiteral("assemblyIdentity")
            && element.attributes.value(QLatin1String("name"))
                == QLatin1String("Microsoft.Windows.Common-Controls")) {
            QCOMPARE(element.attributes.value(QLatin1String("version")).toString(),
                QStringLiteral("6.0.0.0"));
            QCOMPARE(element.attributes.value(QLatin1String("publicKeyToken")).toString(),
                QStringLiteral("6595b64144ccf1df"));
            commonControls = true;
        }
    }
    QVERIFY2(commonControls, "no dependency on the common controls");
}

void tst_WinResources::iconAtEachSize_data()
{
    QTest::addColumn<int>("size");
    // Small icons in lists, the normal icon, large icons, and the 256 of "extra large icons".
    for (int size : { 16, 32, 48, 256 })
        QTest::addRow("%d", size) << size;
}

void tst_WinResources::iconAtEachSize()
{
    QFETCH(int, size);
    // The call the shell uses to take a program's icon at a given size from its resources.
    HICON icon = nullptr;
    UINT id = 0;
    const UINT found
        = PrivateExtractIconsW(wide(programPath()).c_str(), 0, size, size, &icon, &id, 1, 0);
    QVERIFY2(found == 1 && icon, "no icon in vantor.exe");
    const QImage shown = QImage::fromHICON(icon);
    DestroyIcon(icon);
    QCOMPARE(shown.size(), QSize(size, size));
    // It is the program's own drawing at that size, not a scaled neighbour: only the rounding of
    // premultiplied alpha on the way through the icon file may differ.
    const QImage drawn = appIconImage(size);
    const int difference = largestDifference(shown, drawn);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs by %1").arg(difference)));
    // The drawing is not blank, so the comparison above can fail.
    QImage blank(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QVERIFY(largestDifference(drawn, blank) > 100);
}

void tst_WinResources::windowedProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("windowed");
    QTest::newRow("vantor.exe") << programPath() << true;
    // A control: the test itself is a console program.
    QTest::newRow("the test") << QCoreApplication::applicationFilePath() << false;
}

void tst_WinResources::windowedProgram()
{
    QFETCH(QString, file);
    QFETCH(bool, windowed);
    // For a Windows (GUI) program the high word is the subsystem version; for a console one, 0.
    const DWORD_PTR type = SHGetFileInfoW(wide(file).c_str(), 0, nullptr, 0, SHGFI_EXETYPE);
    QCOMPARE(LOWORD(type), WORD(0x4550)); // "PE"
    QCOMPARE(HIWORD(type) != 0, windowed);
}

QTEST_GUILESS_MAIN(tst_WinResources)
#include "tst_winresources.moc"
