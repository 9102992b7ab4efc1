#include "options/buttonicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Each picture is drawn on a 16-unit grid and scaled, so both sizes show the same shape.
QIcon drawnIcon(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon playIcon()
{
    return drawnIcon([](QPainter &p) {
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(13, 8);
        triangle.lineTo(4, 14);
        triangle.closeSubpath();
        p.fillPath(triangle, Qt::black);
    });
}

QIcon stopIcon()
{
    return drawnIcon([](QPainter &p) { p.fillRect(QRectF(3.5, 3.5, 9, 9), Qt::black); });
}

QIcon browseIcon()
{
    return drawnIcon([](QPainter &p) {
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
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(15, 15));
        p.setPen(QPen(Qt::black, 1.1));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(9.5, 9.5), 3, 3);
    });
}
