#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QList>

// A label of the clock's face: it lays its text out once per new text, and a new text repaints
// only the glyphs that changed, from one second to the next the last digit or two rather than
// the whole row. It draws what a QLabel with the same text, font, colour and alignment (centred
// at the top, one line of plain text) draws, glyph for glyph.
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
    QRect inkOf(const QGlyphRun& run, qsizetype glyph) const;

    QString m_laidOut;
    QList<QGlyphRun> m_runs;
    bool m_layoutValid = false;
};
