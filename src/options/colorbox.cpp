#include "options/colorbox.h"

#include "shared/platform/platform.h"
#include "shared/widgets/accessiblepressable.h"
#include "shared/widgets/contrast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// To a screen reader the box is what it is to the user: a button that opens the colour chooser.
using AccessibleColorBox = AccessiblePressable<ColorBox, &ColorBox::click>;

QAccessibleInterface* colorBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ColorBox") && object && object->isWidgetType())
        return new AccessibleColorBox(static_cast<ColorBox*>(object), QAccessible::Button);
    return nullptr;
}

// The palette's text colour for the background when it reads there (4.5:1, as for body text),
// else black or white, whichever reads better: one of the two always does.
QColor readableOn(const QColor& background, const QColor& preferred)
{
    if (Contrast::ratio(preferred, background) >= Contrast::readableText)
        return preferred;
    return Contrast::ratio(Qt::black, background) >= Contrast::ratio(Qt::white, background)
        ? QColor(Qt::black)
        : QColor(Qt::white);
}

} // namespace

// The design lit the caption in the button-highlight colour, which is white or nearly on the
// pages of today's themes: the caption vanished. The selection colours are every theme's own
// mark of "this one", and stand out from the page.
void ColorBox::markCaption(QLabel* caption, bool focused)
{
    QPalette palette = caption->palette();
    const QColor band = Platform::systemColor(Platform::SystemColor::ActiveCaption);
    const QColor text = focused
        ? readableOn(band, Platform::systemColor(Platform::SystemColor::CaptionText))
        : Platform::systemColor(Platform::SystemColor::ButtonText);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Window, band);
    }
    caption->setPalette(palette);
    caption->setAutoFillBackground(focused);
}

ColorBox::ColorBox(QWidget* parent)
    : QWidget(parent)
{
    // Keyed on this class's own name, so the order among the installed factories does not matter.
    QAccessible::installFactory(colorBoxAccessible);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColor(0);
}

void ColorBox::setColor(qint32 value)
{
    // A screen reader cannot see the swatch; it says the colour's parts in words, as the
    // colour chooser shows them, not a hex code read out letter by letter.
    const QColor colour = Platform::toQColor(value);
    setAccessibleDescription(
        tr("red %1, green %2, blue %3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void ColorBox::click()
{
    if (isEnabled())
        Q_EMIT clicked();
}

void ColorBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A sunken border as a picture box has; the label beside it shows the focus, the box does not.
    qDrawWinPanel(&painter, rect(), palette(), true);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), Platform::toQColor(m_color));
}

void ColorBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

// A click is a press and a release on the box, as on a button: letting go elsewhere cancels it.
void ColorBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void ColorBox::keyPressEvent(QKeyEvent* event)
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

void ColorBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT gotFocus();
}

void ColorBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Q_EMIT lostFocus();
}
