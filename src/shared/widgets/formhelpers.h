#pragma once

#include "shared/platform/platform.h"

#include <QLabel>
#include <QRect>

// What the program's forms share in building themselves: their designs place every control in
// twips, and their captions are labels aligned to the top of the place the design gives them.
namespace Forms {

// A place given in twips, as the logical pixels Qt works in.
inline QRect twips(int left, int top, int width, int height)
{
    using Platform::px;
    return { px(left), px(top), px(width), px(height) };
}

inline QRect twips(QRect place)
{
    return twips(place.x(), place.y(), place.width(), place.height());
}

// Names and places a label the caller made (a link, say), its text at the top of its place.
inline QLabel* placeLabel(
    QLabel* label, const char* name, QRect geometry, Qt::Alignment alignment = Qt::AlignLeft)
{
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    return placeLabel(new QLabel(caption, parent), name, geometry, alignment);
}

// A label as large as its caption, its top left corner at a point given in twips.
inline QLabel* makeSizedLabel(
    QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(Platform::px(left), Platform::px(top));
    label->adjustSize();
    return label;
}

} // namespace Forms
