/*
 * Builds the icon as three vector shapes whose measures follow from one size, then paints them in
 * list order onto a transparent square image. The order matters: the page's white fill would hide
 * the flap and the numeral if it came later.
 */
#include "shared/platform/appicon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

std::vector<AppIconShape> appIconShapes(qreal s)
{
    const qreal margin = s * 0.08;
    const QRectF page(margin, margin, s - 2 * margin, s - 2 * margin);
    const qreal fold = s * 0.26; // the turned-down lower right corner
    // Never thinner than one unit: size 16 would give 0.5 and gets 1, size 64 gets 2.
    const QPen framePen(
        Qt::black, std::max<qreal>(1.0, s / 32.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    std::vector<AppIconShape> shapes;

    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.topRight());
    outline.lineTo(page.right(), page.bottom() - fold);
    outline.lineTo(page.right() - fold, page.bottom());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    shapes.push_back({ outline, framePen, Qt::white });

    QPainterPath flap;
    flap.moveTo(page.right(), page.bottom() - fold);
    flap.lineTo(page.right() - fold, page.bottom() - fold);
    flap.lineTo(page.right() - fold, page.bottom());
    flap.closeSubpath();
    shapes.push_back({ flap, framePen, QColor(200, 200, 200) });

    // The numeral as strokes rather than a font glyph, so no font decides what it looks like.
    QPainterPath seven;
    // Placed relative to the page, not the image: at size 100 the page starts at 8 and is 84 wide,
    // so the bar runs from 29.84 to 66.8.
    const qreal left = page.left() + page.width() * 0.26;
    const qreal right = page.left() + page.width() * 0.70;
    const qreal top = page.top() + page.height() * 0.18;
    const qreal bottom = page.top() + page.height() * 0.82;
    seven.moveTo(left, top);
    seven.lineTo(right, top);
    seven.lineTo(left + (right - left) * 0.30, bottom);
    // No brush, because filling an open path closes it and would turn the numeral into a solid
    // triangle.
    shapes.push_back({ seven,
        QPen(Qt::black, std::max<qreal>(1.5, s * 0.12), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
        Qt::NoBrush });
    return shapes;
}

QImage appIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the shapes leave the margin and the cut corner
    // unpainted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const AppIconShape& shape : appIconShapes(size)) {
        p.setPen(shape.pen);
        p.setBrush(shape.brush);
        p.drawPath(shape.path);
    }
    return image;
}
