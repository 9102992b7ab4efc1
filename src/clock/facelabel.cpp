#include "clock/facelabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {

// Antialiasing may reach a pixel past a glyph's outline.
constexpr int inkMargin = 2;

bool sameGlyph(const QGlyphRun& a, qsizetype i, const QGlyphRun& b, qsizetype j)
{
    return a.glyphIndexes().at(i) == b.glyphIndexes().at(j)
        && a.positions().at(i) == b.positions().at(j);
}

} // namespace

QList<QGlyphRun> FaceLabel::layOut(const QString& text) const
{
    QTextLayout layout(text, font(), const_cast<FaceLabel*>(this));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QRectF area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const qreal left = area.x() + (area.width() - line.horizontalAdvance()) / 2;
    QList<QGlyphRun> runs = line.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p += QPointF(left, area.y());
        run.setPositions(positions);
    }
    return runs;
}

QRect FaceLabel::inkOf(const QGlyphRun& run, qsizetype glyph) const
{
    const QRectF box = run.rawFont().boundingRect(run.glyphIndexes().at(glyph));
    return box.translated(run.positions().at(glyph))
        .toAlignedRect()
        .adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin);
}

void FaceLabel::setFaceText(const QString& text)
{
    if (text == this->text() && m_layoutValid)
        return;
    const QList<QGlyphRun> runs = layOut(text);
    QRegion changed;
    const bool comparable = m_layoutValid && runs.size() == m_runs.size();
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QGlyphRun& now = runs.at(r);
        const QGlyphRun* before = comparable ? &m_runs.at(r) : nullptr;
        const qsizetype n = now.glyphIndexes().size();
        const bool alike
            = before && before->glyphIndexes().size() == n && before->rawFont() == now.rawFont();
        for (qsizetype i = 0; i < n; ++i) {
            if (!alike || !sameGlyph(now, i, *before, i)) {
                changed += inkOf(now, i);
                if (alike)
                    changed += inkOf(*before, i);
            }
        }
    }
    if (!comparable) {
        for (const QGlyphRun& run : m_runs)
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
                changed += inkOf(run, i);
    }
    m_runs = runs;
    m_laidOut = text;
    m_layoutValid = true;
    // QLabel repaints all of itself for a new text; only the changed glyphs are asked for here.
    const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    update(changed);
}

void FaceLabel::paintEvent(QPaintEvent* event)
{
    if (!m_layoutValid || m_laidOut != text()) {
        m_runs = layOut(text());
        m_laidOut = text();
        m_layoutValid = true;
    }
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    const QRect area = event->rect();
    for (const QGlyphRun& run : std::as_const(m_runs)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> shownGlyphs;
        QList<QPointF> shownPositions;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (inkOf(run, i).intersects(area)) {
                shownGlyphs << glyphs.at(i);
                shownPositions << positions.at(i);
            }
        }
        if (shownGlyphs.isEmpty())
            continue;
        QGlyphRun shown = run;
        shown.setGlyphIndexes(shownGlyphs);
        shown.setPositions(shownPositions);
        painter.drawGlyphRun(QPointF(0, 0), shown);
    }
}

void FaceLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_layoutValid = false;
    QLabel::changeEvent(event);
}
