#pragma once

#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;

// Room for captions longer than the design's (another language, a wider fallback font): a control
// grows only as far as its neighbours and its window allow, and not at all while its caption fits,
// so the design's own geometry stays as it is wherever it holds its captions.
namespace CaptionFit {

// Buttons side by side, each widened about its centre into the gaps beside it; `gap` pixels stay
// between neighbours and between the row and the limits (in the parent's coordinates).
void growButtonRow(const QList<QPushButton*>& row, int leftLimit, int rightLimit, int gap);

// A check box widened to the right up to `rightLimit`, then moved left, no further than
// `leftLimit`, while its caption still does not fit.
void growCheckBox(QCheckBox* box, int leftLimit, int rightLimit);

// A word-wrapped label widened to the right, up to `rightLimit`, until its caption fits its
// height without breaking inside a bracket.
void widenWrappedLabel(QLabel* label, int rightLimit);

} // namespace CaptionFit
