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

QRect FaceLabel::inkOf(const QRawFont& font, quint32 glyph, QPointF at)
{
    if (!(font == m_inkFont)) {
        m_inkFont = font;
        m_inkBoxes.clear();
    }
    auto box = m_inkBoxes.constFind(glyph);
    if (box == m_inkBoxes.cend())
        box = m_inkBoxes.insert(glyph, m_inkFont.boundingRect(glyph));
    return box->translated(at).toAlignedRect().adjusted(
        -inkMargin, -inkMargin, inkMargin, inkMargin);
}

QList<QRect> FaceLabel::inksOf(const QGlyphRun& run)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QList<QRect> inks;
    inks.reserve(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        inks << inkOf(font, glyphs.at(i), positions.at(i));
    return inks;
}

void FaceLabel::setLaidOut(
    const QString& text, const QList<QGlyphRun>& runs, QList<QList<QRect>> inks)
{
    m_laidOut = text;
    m_runs = runs;
    m_inks = std::move(inks);
    m_layoutValid = true;
}

void FaceLabel::setOpaque(bool opaque)
{
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

void FaceLabel::setFaceText(const QString& text, Paint when)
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
    QList<QList<QRect>> inks;
    inks.reserve(runs.size());
    QRegion changed;
    auto addAll = [&changed](const QList<QRect>& runInks) {
        for (const QRect& ink : runInks)
            changed += ink;
    };
    if (runs.size() != m_runs.size()) {
        for (const QList<QRect>& before : std::as_const(m_inks))
            addAll(before);
        for (const QGlyphRun& run : runs) {
            inks << inksOf(run);
            addAll(inks.last());
        }
    } else {
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QGlyphRun& now = runs.at(r);
            const QGlyphRun& before = m_runs.at(r);
            const QList<QPointF> positions = now.positions();
            const QRawFont font = now.rawFont();
            if (!(before.rawFont() == font) || before.positions() != positions) {
                addAll(m_inks.at(r));
                inks << inksOf(now);
                addAll(inks.last());
                continue;
            }
            // Same places in the same font: only the glyphs that changed are measured.
            const QList<quint32> glyphsNow = now.glyphIndexes();
            const QList<quint32> glyphsBefore = before.glyphIndexes();
            QList<QRect> runInks = m_inks.at(r);
            for (qsizetype i = 0; i < glyphsNow.size(); ++i) {
                if (glyphsBefore.at(i) != glyphsNow.at(i)) {
                    changed += runInks.at(i);
                    runInks[i] = inkOf(font, glyphsNow.at(i), positions.at(i));
                    changed += runInks.at(i);
                }
            }
            inks << runInks;
        }
    }
    // Another text in the same glyphs (a font that draws every character as the same box):
    // repainted all the same, as a label would be.
    if (changed.isEmpty()) {
        for (const QList<QRect>& runInks : std::as_const(inks))
            addAll(runInks);
    }
    setLaidOut(text, runs, std::move(inks));
    // QLabel repaints all of itself for a new text; only the changed glyphs are asked for here.
    const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    if (when == Paint::Now)
        repaint(changed);
    else
        update(changed);
}

void FaceLabel::paintEvent(QPaintEvent* event)
{
    if (!m_layoutValid || m_laidOut != text()) {
        const QList<QGlyphRun> runs = glyphsOf(text());
        QList<QList<QRect>> inks;
        for (const QGlyphRun& run : runs)
            inks << inksOf(run);
        setLaidOut(text(), runs, std::move(inks));
    }
    QPainter painter(this);
    const QRect area = event->rect();
    if (testAttribute(Qt::WA_OpaquePaintEvent))
        painter.fillRect(area, palette().brush(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    for (qsizetype r = 0; r < m_runs.size(); ++r) {
        const QGlyphRun& run = m_runs.at(r);
        const QList<QRect>& inks = m_inks.at(r);
        qsizetype shownCount = 0;
        for (const QRect& ink : inks)
            shownCount += ink.intersects(area);
        if (shownCount == 0)
            continue;
        if (shownCount == inks.size()) {
            painter.drawGlyphRun(QPointF(0, 0), run);
            continue;
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> shownGlyphs;
        QList<QPointF> shownPositions;
        shownGlyphs.reserve(shownCount);
        shownPositions.reserve(shownCount);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (inks.at(i).intersects(area)) {
                shownGlyphs << glyphs.at(i);
                shownPositions << positions.at(i);
            }
        }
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
