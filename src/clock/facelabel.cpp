#include "clock/facelabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Antialiasing may reach a pixel past a glyph's outline.
constexpr int inkMargin = 2;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString withDigits(const QString& text, QChar digit)
{
    QString out = text;
    for (QChar& c : out) {
        if (isDigit(c))
            c = digit;
    }
    return out;
}

qsizetype glyphCount(const QList<QGlyphRun>& runs)
{
    qsizetype n = 0;
    for (const QGlyphRun& run : runs)
        n += run.glyphIndexes().size();
    return n;
}

// Every glyph where it stands in the other layout, of the same font.
bool samePositions(const QList<QGlyphRun>& a, const QList<QGlyphRun>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype r = 0; r < a.size(); ++r) {
        if (a[r].positions() != b[r].positions() || !(a[r].rawFont() == b[r].rawFont()))
            return false;
    }
    return true;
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

// Whether texts of this shape may take their digits' glyphs without being shaped: one glyph per
// character, left to right, and every digit in every place of the shape, and beside every other
// digit, leaves all glyphs where they stand with zeros.
bool FaceLabel::learnShape(const QString& shape)
{
    m_shapeRuns = layOut(shape);
    qsizetype digits = 0;
    for (QChar c : shape)
        digits += isDigit(c);
    if (digits == 0 || glyphCount(m_shapeRuns) != shape.size())
        return false;
    for (const QGlyphRun& run : std::as_const(m_shapeRuns)) {
        if (run.isRightToLeft())
            return false;
    }
    for (int d = 0; d <= 9; ++d) {
        const QList<QGlyphRun> runs = layOut(withDigits(shape, QChar(u'0' + d)));
        if (!samePositions(runs, m_shapeRuns))
            return false;
        qsizetype i = 0;
        bool found = false;
        for (const QGlyphRun& run : runs) {
            for (quint32 glyph : run.glyphIndexes()) {
                if (isDigit(shape[i])) {
                    if (found && glyph != m_digitGlyph[size_t(d)])
                        return false;
                    m_digitGlyph[size_t(d)] = glyph;
                    found = true;
                }
                ++i;
            }
        }
    }
    // Every pair of digits side by side: each must advance as far as two zeros do.
    QString pairs;
    for (int n = 0; n < 100; ++n) {
        pairs += QChar(u'0' + n / 10);
        pairs += QChar(u'0' + n % 10);
    }
    const QList<QGlyphRun> runs = layOut(pairs);
    if (runs.size() != 1 || runs[0].positions().size() != pairs.size())
        return false;
    const QList<QPointF> at = runs[0].positions();
    const qreal advance = at[1].x() - at[0].x();
    for (qsizetype i = 1; i < at.size(); ++i) {
        if (at[i].x() - at[i - 1].x() != advance || at[i].y() != at[0].y())
            return false;
    }
    return true;
}

QList<QGlyphRun> FaceLabel::glyphsOf(const QString& text)
{
    // A shape is learnt at its second text, not at the first paint, which has enough to do.
    const QString shape = withDigits(text, u'0');
    if (shape != m_shape) {
        m_shape = shape;
        m_shapeLearnt = false;
        m_digitsSwap = false;
    } else if (!m_shapeLearnt) {
        m_shapeLearnt = true;
        m_digitsSwap = learnShape(shape);
    }
    if (!m_digitsSwap)
        return layOut(text);
    QList<QGlyphRun> runs = m_shapeRuns;
    qsizetype i = 0;
    for (QGlyphRun& run : runs) {
        QList<quint32> glyphs = run.glyphIndexes();
        for (quint32& glyph : glyphs) {
            if (isDigit(text[i]))
                glyph = m_digitGlyph[size_t(text[i].unicode() - u'0')];
            ++i;
        }
        run.setGlyphIndexes(glyphs);
    }
    return runs;
}

QRect FaceLabel::inkOf(const QGlyphRun& run, qsizetype glyph)
{
    const quint32 index = run.glyphIndexes().at(glyph);
    if (!(run.rawFont() == m_inkFont)) {
        m_inkFont = run.rawFont();
        m_inkBoxes.clear();
    }
    auto box = m_inkBoxes.constFind(index);
    if (box == m_inkBoxes.cend())
        box = m_inkBoxes.insert(index, m_inkFont.boundingRect(index));
    return box->translated(run.positions().at(glyph))
        .toAlignedRect()
        .adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin);
}

void FaceLabel::setFaceText(const QString& text)
{
    if (text == this->text() && m_layoutValid)
        return;
    // Not shown yet: laid out at the first paint. Laying text out needs the font database, whose
    // start (fontconfig and the list of every font) must not come before the window is mapped.
    if (!isVisible() || !m_layoutValid) {
        m_layoutValid = false;
        setText(text);
        return;
    }
    const QList<QGlyphRun> runs = glyphsOf(text);
    QRegion changed;
    auto addAll = [this, &changed](const QGlyphRun& run) {
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            changed += inkOf(run, i);
    };
    if (!m_layoutValid || runs.size() != m_runs.size()) {
        for (const QGlyphRun& run : std::as_const(m_runs))
            addAll(run);
        for (const QGlyphRun& run : runs)
            addAll(run);
    } else {
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QGlyphRun& now = runs.at(r);
            const QGlyphRun& before = m_runs.at(r);
            const bool alike
                = before.rawFont() == now.rawFont() && before.positions() == now.positions();
            if (!alike) {
                addAll(before);
                addAll(now);
                continue;
            }
            for (qsizetype i = 0; i < now.glyphIndexes().size(); ++i) {
                if (before.glyphIndexes().at(i) != now.glyphIndexes().at(i)) {
                    changed += inkOf(before, i);
                    changed += inkOf(now, i);
                }
            }
        }
    }
    // Another text in the same glyphs (a font that draws every character as the same box):
    // repainted all the same, as a label would be.
    if (changed.isEmpty()) {
        for (const QGlyphRun& run : runs)
            addAll(run);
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
        m_runs = glyphsOf(text());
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
    if (event->type() == QEvent::FontChange) {
        m_layoutValid = false;
        m_shape.clear();
        m_inkBoxes.clear();
        m_inkFont = QRawFont();
    }
    QLabel::changeEvent(event);
}
