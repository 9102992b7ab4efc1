#include "options/colorbox.h"

#include "shared/platform.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

ColorBox::ColorBox(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColor(0);
}

void ColorBox::setColor(qint32 value)
{
    // A screen reader cannot see the swatch; the colour's name is what it can say instead.
    setAccessibleDescription(Platform::toQColor(value).name());
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void ColorBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A sunken border as a picture box has; the label beside it shows the focus, the box does not.
    qDrawWinPanel(&painter, rect(), palette(), true);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), Platform::toQColor(m_color));
}

void ColorBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

// A click is a press and a release on the box, as on a button: letting go elsewhere cancels it.
void ColorBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void ColorBox::keyPressEvent(QKeyEvent *event)
{
    int code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (!event->text().isEmpty())
        code = event->text().at(0).unicode();
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    Q_EMIT keyPressed(code);
    // Enter and Space belong to the box; anything else may still mean something to the dialog.
    if (code == 13 || code == 32)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ColorBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    Q_EMIT gotFocus();
}

void ColorBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    Q_EMIT lostFocus();
}
