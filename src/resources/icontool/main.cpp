// vantor-icontool OUTPUT.ico: writes the program's icon, drawn by appIconImage(), as a Windows icon
// file. The small sizes are 32-bit bitmaps with an AND mask, which every reader of .ico files
// understands; 256 pixels is a PNG, as Windows itself stores it, since a bitmap would be 256 KB.
//
// vantor-icontool --hicolor FOLDER NAME: writes the icon theme's files of the same drawing,
// FOLDER/SIZExSIZE/apps/NAME.png for 16 to 256 pixels and FOLDER/scalable/apps/NAME.svg.
//
// vantor-icontool --wizard OUTPUT.bmp: the same drawing on the left-hand picture of the Windows
// installer's Welcome and Finish pages (164 x 314, a 24-bit bitmap, which is what NSIS takes).
//
// vantor-icontool --window-icon OUTPUT.cpp: the window icon's sizes as image data in C++, the
// definition of appIcon(): the program then shows its icon without drawing it at every start.
#include "shared/platform/appicon.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

constexpr int sizes[] = { 16, 32, 48, 256 };
constexpr int largestBitmap = 48;

QByteArray bitmapEntry(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows together.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    // Rows bottom-up, pixels as B, G, R, A with straight (not premultiplied) alpha.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x]))
                << quint8(qAlpha(row[x]));
    }
    // The AND mask: a set bit is a fully transparent pixel, for readers that ignore alpha.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(mask.constData(), int(mask.size()));
    }
    return bytes;
}

QByteArray pngEntry(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "vantor-icontool: could not write %s: %s\n", qPrintable(name),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

QString number(qreal value)
{
    return QString::number(value, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// SVG path data for a path of straight lines and curves; a subpath that ends where it began is
// closed, so that its last corner is joined like the others, as Qt's stroker does.
QString svgPathData(const QPainterPath& path)
{
    QStringList parts;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF point(e.x, e.y);
        const bool lastOfSubpath = i + 1 == path.elementCount()
            || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
        if (e.type == QPainterPath::MoveToElement) {
            subpathStart = point;
            parts << QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
        } else if (e.type == QPainterPath::LineToElement) {
            if (lastOfSubpath && point == subpathStart)
                parts << QStringLiteral("Z");
            else
                parts << QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                         .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                             number(end.y));
            i += 2;
        }
    }
    return parts.join(u' ');
}

QString svgColour(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

QByteArray svgIcon()
{
    constexpr int size = 256;
    QString svg
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                         "viewBox=\"0 0 %1 %1\">\n")
              .arg(size);
    for (const AppIconShape& shape : appIconShapes(size)) {
        const QString fill = shape.brush.style() == Qt::NoBrush ? QStringLiteral("none")
                                                                : svgColour(shape.brush.color());
        const QString cap = shape.pen.capStyle() == Qt::SquareCap ? QStringLiteral("square")
            : shape.pen.capStyle() == Qt::RoundCap                ? QStringLiteral("round")
                                                                  : QStringLiteral("butt");
        const QString join = shape.pen.joinStyle() == Qt::RoundJoin ? QStringLiteral("round")
            : shape.pen.joinStyle() == Qt::BevelJoin                ? QStringLiteral("bevel")
                                                                    : QStringLiteral("miter");
        // Qt measures the miter limit from the joint in pen widths, SVG across the whole
        // miter: twice as long.
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
                              "stroke-linecap=\"%5\" stroke-linejoin=\"%6\" "
                              "stroke-miterlimit=\"%7\"/>\n")
                   .arg(svgPathData(shape.path), fill, svgColour(shape.pen.color()),
                       number(shape.pen.widthF()), cap, join, number(2 * shape.pen.miterLimit()));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

int writeHicolor(const QString& folder, const QString& name)
{
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "vantor-icontool: could not create %s\n", qPrintable(dir));
            return 1;
        }
        const QByteArray png = pngEntry(appIconImage(size));
        if (png.isEmpty() || !writeFile(dir + u'/' + name + QStringLiteral(".png"), png))
            return 1;
    }
    const QString dir = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir) || !writeFile(dir + u'/' + name + QStringLiteral(".svg"), svgIcon()))
        return 1;
    return 0;
}

int writeWizardPicture(const QString& name)
{
    QImage picture(164, 314, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The clock's own colours of the day: a night sky brightening towards the morning.
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(16, 24, 64));
    sky.setColorAt(1, QColor(120, 160, 220));
    painter.fillRect(picture.rect(), sky);
    const QImage icon = appIconImage(128);
    painter.drawImage((picture.width() - icon.width()) / 2, 56, icon);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return 1;
    return writeFile(name, bytes) ? 0 : 1;
}

} // namespace

// Title bars, task lists and window switchers use 16 to 64 pixels; a larger icon is scaled
// (X11 sends every size to the server, and 128 and 256 would be nine tenths of the data).
int writeWindowIcon(const QString& path)
{
    constexpr int windowIconSizes[] = { 16, 24, 32, 48, 64 };
    QByteArray text
        = "// Made by vantor-icontool --window-icon from appIconImage(); not edited by hand.\n"
          "#include \"shared/platform/appicon.h\"\n\n"
          "#include <QImage>\n#include <QPixmap>\n\n#include <cstdint>\n\n"
          "namespace {\n\n";
    for (int size : windowIconSizes) {
        const QImage image
            = appIconImage(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        text += "const std::uint32_t icon" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                text += ((y * size + x) % 8 == 0 ? "\n    " : " ");
                text += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
            }
        }
        text += "\n};\n\n";
    }
    text += "} // namespace\n\nQIcon appIcon()\n{\n    QIcon icon;\n";
    for (int size : windowIconSizes) {
        const QByteArray n = QByteArray::number(size);
        text += "    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(icon"
            + n + "), " + n + ", " + n + ", QImage::Format_ARGB32_Premultiplied)));\n";
    }
    text += "    return icon;\n}\n";
    return writeFile(path, text) ? 0 : 1;
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--window-icon") == 0)
        return writeWindowIcon(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], "--hicolor") == 0)
        return writeHicolor(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], "--wizard") == 0)
        return writeWizardPicture(QString::fromLocal8Bit(argv[2]));
    if (argc != 2) {
        std::fprintf(stderr,
            "usage: vantor-icontool OUTPUT.ico\n"
            "       vantor-icontool --hicolor FOLDER NAME\n"
            "       vantor-icontool --wizard OUTPUT.bmp\n"
            "       vantor-icontool --window-icon OUTPUT.cpp\n");
        return 2;
    }

    std::vector<QByteArray> entries;
    for (int size : sizes) {
        const QImage image = appIconImage(size).convertToFormat(QImage::Format_ARGB32);
        QByteArray entry = size <= largestBitmap ? bitmapEntry(image) : pngEntry(image);
        if (entry.isEmpty()) {
            std::fprintf(stderr, "vantor-icontool: could not encode the %d-pixel icon\n", size);
            return 1;
        }
        entries.push_back(std::move(entry));
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // ICONDIR, then one ICONDIRENTRY per image, then the images.
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const int size = sizes[i];
        out << quint8(size >= 256 ? 0 : size) << quint8(size >= 256 ? 0 : size) // 0 means 256
            << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(entries[i].size())
            << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.writeRawData(entry.constData(), int(entry.size()));

    return writeFile(QString::fromLocal8Bit(argv[1]), file) ? 0 : 1;
}
