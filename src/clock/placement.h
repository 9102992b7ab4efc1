#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

// Where the clock stands at start-up, in twips, from the stored Top and Left texts: a position
// that lies wholly on one of the screens is kept as it is; otherwise each edge is held against
// the primary screen (on a single screen, that is the whole rule), and an edge past it, or a
// text that is no position, gives the default place. Everything is compared in twips, so one
// twip past the edge is past it. Screens are given in logical pixels.
QPointF startPlace(const QString& topText, const QString& leftText, QSizeF windowPixels,
    const QList<QRect>& screens, QRect primaryScreen);
