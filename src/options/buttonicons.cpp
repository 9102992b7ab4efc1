#include "options/buttonicons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&, const QColor& ink)>;

// The pictures are drawn when a button asks for them, not once: the ink is the palette's button
// text at that moment, so they stay visible on dark buttons and follow a change of theme.
class InkIconEngine : public QIconEngine {
public:
    explicit InkIconEngine(Draw draw)
        : m_draw(std::move(draw))
    {
    }

    QIconEngine* clone() const override { return new InkIconEngine(m_draw); }
    QString key() const override { return QStringLiteral("VantorInkIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { { 16, 16 }, { 32, 32 } };
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize device = size * scale;
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Each picture is drawn on a 16-unit grid and scaled, so every size shows the same
            // shape.
            painter.scale(device.width() / 16.0, device.height() / 16.0);
            const QPalette palette = QGuiApplication::palette();
            const QPalette::ColorGroup group
                = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
            m_draw(painter, palette.color(group, QPalette::ButtonText));
        }
        if (mode == QIcon::Disabled)
            image = greyed(image);
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

private:
    // A disabled button's picture keeps its shape and loses its colours, as the style's own do.
    static QImage greyed(const QImage& image)
    {
        QImage grey = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                const int level = qGray(line[x]);
                line[x] = qRgba(level, level, level, qAlpha(line[x]));
            }
        }
        return grey;
    }

    Draw m_draw;
};

QIcon drawnIcon(Draw draw)
{
    return QIcon(new InkIconEngine(std::move(draw)));
}

} // namespace

QIcon playIcon()
{
    return drawnIcon([](QPainter& p, const QColor& ink) {
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(13, 8);
        triangle.lineTo(4, 14);
        triangle.closeSubpath();
        p.fillPath(triangle, ink);
    });
}

QIcon stopIcon()
{
    return drawnIcon(
        [](QPainter& p, const QColor& ink) { p.fillRect(QRectF(3.5, 3.5, 9, 9), ink); });
}

QIcon browseIcon()
{
    return drawnIcon([](QPainter& p, const QColor& ink) {
        const QColor yellow(255, 208, 64);
        const QColor edge(150, 110, 0);
        p.setPen(QPen(edge, 0.8));
        QPainterPath folder;
        folder.moveTo(1, 4);
        folder.lineTo(5, 4);
        folder.lineTo(6.5, 5.5);
        folder.lineTo(13, 5.5);
        folder.lineTo(13, 13);
        folder.lineTo(1, 13);
        folder.closeSubpath();
        p.setBrush(yellow);
        p.drawPath(folder);
        // The glass over the lower right corner of the folder.
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(15, 15));
        p.setPen(QPen(ink, 1.1));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(9.5, 9.5), 3, 3);
    });
}
