#include "options/swapbutton.h"

#include "shared/widgets/accessiblepressable.h"
#include "shared/widgets/focusframe.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using AccessibleSwapButton = AccessiblePressable<SwapButton, &SwapButton::click>;

QAccessibleInterface* swapButtonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("SwapButton") && object && object->isWidgetType())
        return new AccessibleSwapButton(static_cast<SwapButton*>(object), QAccessible::Button);
    return nullptr;
}

} // namespace

SwapButton::SwapButton(QWidget* parent)
    : QLabel(QStringLiteral("\u2191\u2193"), parent)
{
    QAccessible::installFactory(swapButtonAccessible);
    // Reached with Tab; a click swaps without taking the focus, as it always did.
    setFocusPolicy(Qt::TabFocus);
}

void SwapButton::click()
{
    if (isEnabled())
        Q_EMIT clicked();
}

// A release of the left button on the arrows swaps, as it did when they were a plain label.
void SwapButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        event->accept();
        click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void SwapButton::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
    if (press && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void SwapButton::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    paintFocusFrame(this);
}
