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

    void setFaceText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The glyphs of the text where the label draws them, laid out as QPainter::drawText does.
    QList<QGlyphRun> layOut(const QString& text) const;
    QList<QGlyphRun> glyphsOf(const QString& text);
    bool learnShape(const QString& shape);
    QRect inkOf(const QGlyphRun& run, qsizetype glyph);

    QString m_laidOut;
    QList<QGlyphRun> m_runs;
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
