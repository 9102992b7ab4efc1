#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// A drawn line of a form, placed by its two end points in its parent's pixels.
class LineWidget : public QWidget {
    Q_OBJECT

public:
    explicit LineWidget(QWidget* parent, int width = 1);

    void setPoints(const QPoint& from, const QPoint& to);
    QLine line() const { return m_line; }
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    QColor m_color = Qt::black;
    int m_width;
};
