#pragma once

#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <vector>

// The program's icon, a calendar page with a 7 on it, drawn here so that it is sharp at every
// size and needs no image plugin.
QImage appIconImage(int size);

// The same drawing as shapes, outline first, for a writer of vector images (the installed
// scalable icon): each is filled with brush, then stroked with pen.
struct AppIconShape {
    QPainterPath path;
    QPen pen;
    QBrush brush;
};
std::vector<AppIconShape> appIconShapes(qreal size);

// The window icon in the sizes title bars and task lists use, made from appIconImage() at build
// time (vantor-icontool --window-icon), so that no start draws it.
QIcon appIcon();
