#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QRawFont>

#include <array>

// A label of the clock's face: it lays its text out once per new text, and a new text repaints
// only the glyphs that changed, from one second to the next the last digit or two rather than
// the whole row. It draws what a QLabel with the same text, font, colour and alignment (centred
// at the top, one line of plain text) draws, glyph for glyph.
//
// Where the font gives every digit the same advance and kerns no digit with its neighbours
// (checked once per font and shape of text), a text that differs from the last only in its
// digits is not shaped again: its glyphs are those of the shape ("00:00:00 PM") with the
// digits' glyphs put in.
class FaceLabel : public QLabel {
public:
    using QLabel::QLabel;

    // When a new text's changed glyphs are drawn: with the window's next repaint (Later), or
    // before the call returns (Now), which spares the program a wake of its own to paint in.
    enum class Paint { Later, Now };
    void setFaceText(const QString& text, Paint when = Paint::Later);
    // The label paints the window's colour behind its text itself, as a label that fills its
    // background looks, in the one painter it draws its text with: the toolkit leaves out what
    // lies below it, and the second painter a filled background costs at every repaint.
    void setOpaque(bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The glyphs of the text where the label draws them, laid out as QPainter::drawText does.
    QList<QGlyphRun> layOut(const QString& text) const;
    QList<QGlyphRun> glyphsOf(const QString& text);
    bool learnShape(const QString& shape);
    QRect inkOf(const QRawFont& font, quint32 glyph, QPointF at);
    QList<QRect> inksOf(const QGlyphRun& run);
    void setLaidOut(const QString& text, const QList<QGlyphRun>& runs, QList<QList<QRect>> inks);

    QString m_laidOut;
    QList<QGlyphRun> m_runs;
    // Where each glyph of m_runs leaves ink, kept with the layout: a repaint only compares them.
    QList<QList<QRect>> m_inks;
    bool m_layoutValid = false;

    // The shape of the last text (its digits as '0'), its glyphs, and the glyph of each digit;
    // m_digitsSwap says whether digits may be swapped in without shaping the text.
    QString m_shape;
    QList<QGlyphRun> m_shapeRuns;
    std::array<quint32, 10> m_digitGlyph {};
    bool m_digitsSwap = false;
    bool m_shapeLearnt = false;

    // The outlines' bounds of the glyphs drawn, in the font they were last asked for in.
    QRawFont m_inkFont;
    QHash<quint32, QRectF> m_inkBoxes;
};
