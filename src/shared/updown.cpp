/*
 * Adds up and down buttons and arrow-key stepping to a line edit, within a range. No number is
 * kept here: value() reads the field each time, and clicks and keys both go through stepBy(),
 * which writes back with setValue(). The minimum must not be above the maximum, as std::clamp
 * needs them in order.
 */
#include "shared/updown.h"

#include "shared/numbertext.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

UpDown::UpDown(QLineEdit *buddy, int minimum, int maximum, QWidget *parent)
    : QWidget(parent), m_buddy(buddy), m_minimum(minimum), m_maximum(maximum)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        // A click leaves the keyboard focus, and so the typing, in the field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
    }
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // The arrow keys in the field step as the arrows do.
    buddy->installEventFilter(this);
}

// The value is whatever the field says now, so a number typed by hand is where stepping starts.
int UpDown::value() const
{
    const double number = leadingNumber(m_buddy->text());
    // Clamped while still a double, so that a huge typed number cannot overflow the int. A leading
    // 7.6 in the range 0 to 23 gives 8.
    const double clamped = std::clamp(number, double(m_minimum), double(m_maximum));
    return int(std::lround(clamped));
}

void UpDown::setValue(int value)
{
    m_buddy->setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void UpDown::stepBy(int steps)
{
    const int current = value();
    const int next = std::clamp(current + steps, m_minimum, m_maximum);
    // The second test corrects a field outside the range: with a maximum of 23 and 99 typed, a
    // step up has current and next both 23, yet the text must still become 23.
    if (next != current || leadingNumber(m_buddy->text()) != current)
        setValue(next);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // Taken here, so the field does not act on the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::changeEvent(QEvent *event)
{
    // Comes after the change, so isEnabled() already gives the new state.
    if (event->type() == QEvent::EnabledChange) {
        m_up->setEnabled(isEnabled());
        m_down->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}
