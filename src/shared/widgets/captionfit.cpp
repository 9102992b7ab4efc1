#include "shared/widgets/captionfit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A caption's width as drawn, its access key's "&" left out.
int captionWidth(const QWidget* control, const QString& caption)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
}

// The width a button needs so that its caption has a little air on its face.
int neededWidth(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect face
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->width() - face.width() + captionWidth(button, button->text()) + 6;
}

bool breaksInsideBracket(const QString& text, int position)
{
    int depth = 0;
    for (int i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == u'(' || text[i] == u'\xff08')
            ++depth;
        else if (text[i] == u')' || text[i] == u'\xff09')
            --depth;
    }
    return depth > 0;
}

// Whether the label's caption, wrapped at `width`, stays within `height` and keeps every
// bracket on one line.
bool wrapsWell(const QLabel* label, int width, int height)
{
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal used = 0;
    bool well = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        used += line.height();
        const int end = line.textStart() + line.textLength();
        if (line.naturalTextWidth() > width
            || (end < text.size() && breaksInsideBracket(text, end)))
            well = false;
    }
    layout.endLayout();
    return well && used <= height + 1;
}

// The columns a caption inks, its last glyph's blank trailing bearing left out: a caption that
// fills its room to the last pixel fits it.
int inkedWidth(const QWidget* control, const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(control->font());
    const qreal bearing = std::max<qreal>(0, metrics.rightBearing(text.back()));
    return qRound(metrics.horizontalAdvance(text) - bearing);
}

} // namespace

namespace CaptionFit {

void growButtonRow(const QList<QPushButton*>& row, int leftLimit, int rightLimit, int gap)
{
    QList<QPushButton*> buttons = row;
    std::sort(buttons.begin(), buttons.end(),
        [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = buttons[i];
        const int missing = neededWidth(button) - button->width();
        if (missing <= 0)
            continue;
        const int leftEdge = i > 0 ? buttons[i - 1]->geometry().right() + 1 : leftLimit;
        const int rightEdge = i + 1 < buttons.size() ? buttons[i + 1]->x() : rightLimit;
        const int leftRoom = std::max(0, button->x() - leftEdge - gap);
        const int rightRoom = std::max(0, rightEdge - (button->geometry().right() + 1) - gap);
        // Half to each side; what one side lacks, the other gives.
        int left = std::min(leftRoom, missing / 2);
        int right = std::min(rightRoom, missing - left);
        left = std::min(leftRoom, missing - right);
        button->setGeometry(
            button->x() - left, button->y(), button->width() + left + right, button->height());
    }
}

void growCheckBox(QCheckBox* box, int leftLimit, int rightLimit)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int needed = box->width() - room.width() + inkedWidth(box, box->text());
    if (needed <= box->width())
        return;
    // To the right first, as far as it goes; the rest by moving left.
    const int width = std::min(needed, rightLimit - leftLimit);
    const int right = std::clamp(box->x() + width, box->geometry().right() + 1, rightLimit);
    const int left = std::max(leftLimit, right - width);
    box->setGeometry(left, box->y(), right - left, box->height());
}

void widenWrappedLabel(QLabel* label, int rightLimit)
{
    const QRect room = label->contentsRect();
    const int frame = label->width() - room.width();
    for (int width = room.width(); label->x() + width + frame <= rightLimit; ++width) {
        if (wrapsWell(label, width, room.height())) {
            label->resize(width + frame, label->height());
            return;
        }
    }
}

} // namespace CaptionFit
