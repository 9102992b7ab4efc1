#include "shared/widgets/linewidget.h"

#include "shared/widgets/accessibleparts.h"

#include <QPainter>

LineWidget::LineWidget(QWidget* parent, int width)
    : QWidget(parent)
    , m_width(width)
{
    // Lines are drawing, not controls: a press goes to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);

    // Drawing: a screen reader has nothing to say about a line, and an empty item for each
    // would only be noise.
    AccessibleParts::leaveOut(this);
}

void LineWidget::setPoints(const QPoint& from, const QPoint& to)
{
    m_line = QLine(from, to);
    const int half = m_width / 2;
    const QRect box
        = QRect(from, to).normalized().adjusted(-half, -half, m_width - half, m_width - half);
    setGeometry(box);
    update();
}

void LineWidget::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint origin = geometry().topLeft();
    const QRect band = QRect(m_line.p1() - origin, m_line.p2() - origin).normalized();
    const int half = m_width / 2;
    painter.fillRect(band.adjusted(-half, -half, m_width - half - 1, m_width - half - 1), m_color);
}
