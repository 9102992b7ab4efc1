#pragma once

#include <QAccessibleWidget>
#include <QMetaObject>

// The accessible side of a control of ours that a screen reader can press, as a user clicks it:
// Press calls `press` on the control, queued, because a press may open a modal window and the
// reader must have its answer before that window's event loop runs, or it hangs until it closes.
template <typename Control, void (Control::*press)()>
class AccessiblePressable : public QAccessibleWidget {
public:
    AccessiblePressable(Control* control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<Control*>(widget()), press, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }
};
