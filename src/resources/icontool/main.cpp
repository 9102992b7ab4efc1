// vantor-icontool OUTPUT.ico: writes the program's icon, drawn by appIconImage(), as a Windows icon
// file. The small sizes are 32-bit bitmaps with an AND mask, which every reader of .ico files
// understands; 256 pixels is a PNG, as Windows itself stores it, since a bitmap would be 256 KB.
#include "shared/appicon.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <vector>

namespace {

constexpr int sizes[] = {16, 32, 48, 256};
constexpr int largestBitmap = 48;

QByteArray bitmapEntry(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows together.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Rows bottom-up, pixels as B, G, R, A with straight (not premultiplied) alpha.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x]))
                << quint8(qAlpha(row[x]));
    }
    // The AND mask: a set bit is a fully transparent pixel, for readers that ignore alpha.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(mask.constData(), int(mask.size()));
    }
    return bytes;
}

QByteArray pngEntry(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantor-icontool OUTPUT.ico\n");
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
            << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &entry : entries)
        out.writeRawData(entry.constData(), int(entry.size()));

    QSaveFile ico(QString::fromLocal8Bit(argv[1]));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(file) != file.size() || !ico.commit()) {
        std::fprintf(stderr, "vantor-icontool: could not write %s: %s\n", argv[1],
                     qPrintable(ico.errorString()));
        return 1;
    }
    return 0;
}
