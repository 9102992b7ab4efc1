#include "about/linklabel.h"

#include "shared/widgets/accessiblepressable.h"
#include "shared/widgets/focusframe.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {

// A link to a screen reader, which it can follow.
class AccessibleLinkLabel : public AccessiblePressable<LinkLabel, &LinkLabel::activate> {
public:
    explicit AccessibleLinkLabel(LinkLabel* label)
        : AccessiblePressable(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
};

QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new AccessibleLinkLabel(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent, Focus focus)
    : QLabel(text, parent)
{
    QAccessible::installFactory(linkLabelAccessible);
    if (focus == Focus::Now)
        setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::takeFocus()
{
    if (focusPolicy() == Qt::TabFocus)
        return;
    setFocusPolicy(Qt::TabFocus);
    // The text control that Qt gives a label that takes the focus is made when the text is set;
    // the label then draws exactly as one made with the focus.
    const QString caption = text();
    setText(QString());
    setText(caption);
}

void LinkLabel::activate()
{
    if (isEnabled())
        Q_EMIT activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        activate();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    paintFocusFrame(this);
}
