#include "shared/widgets/accessibleparts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <optional>

namespace {

constexpr char leftOutProperty[] = "_vantor_accessible_part";

class AccessibleWithoutParts : public QAccessibleWidget {
public:
    AccessibleWithoutParts(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // A group is named by its caption, as Qt names it, unless it was given a name.
        if (t == QAccessible::Name && text.isEmpty())
            if (const auto* group = qobject_cast<const QGroupBox*>(widget()))
                text = QString(group->title()).remove(QLatin1Char('&'));
        return text;
    }

private:
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> children;
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !AccessibleParts::isLeftOut(child->object()))
                children.append(child);
        }
        return children;
    }
};

bool isOwnWindow(const QWidget* widget)
{
    return widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

bool hasPartsLeftOut(const QWidget* widget)
{
    for (const QObject* child : widget->children())
        if (child->isWidgetType() && AccessibleParts::isLeftOut(child))
            return true;
    return false;
}

// The role Qt gives the widget, for the kinds of widget that hold parts; none for the others,
// which Qt describes with all their children.
std::optional<QAccessible::Role> roleOf(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    if (meta == &QGroupBox::staticMetaObject)
        return QAccessible::Grouping;
    if (qobject_cast<const QDialog*>(widget))
        return QAccessible::Dialog;
    if (meta == &QWidget::staticMetaObject)
        return QAccessible::Client;
    // A window of the program's own built on a bare QWidget (the clock).
    if (isOwnWindow(widget))
        return QAccessible::Window;
    return std::nullopt;
}

AccessibleWithoutParts* describe(QWidget* widget, const QString& className)
{
    // Only for the object's own class, which is asked first.
    if (className != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    const std::optional<QAccessible::Role> role = roleOf(widget);
    return role ? new AccessibleWithoutParts(widget, *role) : nullptr;
}

// A window of the program's own is described so from the start: Qt describes a window the
// first time it announces a change of it, which can be in its constructor, before its parts
// are there. Installed before any window exists; the class it answers for is the window's own,
// which is asked before Qt's classes.
QAccessibleInterface* ownWindowAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || !isOwnWindow(static_cast<QWidget*>(object)))
        return nullptr;
    return describe(static_cast<QWidget*>(object), className);
}

void installOwnWindowAccessible()
{
    QAccessible::installFactory(ownWindowAccessible);
}

// Qt's own classes (a bare page, a group box, a dialog) are Qt's factory's to describe; this one
// is installed after it, from the first part, and so is asked first.
QAccessibleInterface* holderAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || !hasPartsLeftOut(static_cast<QWidget*>(object)))
        return nullptr;
    return describe(static_cast<QWidget*>(object), className);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installOwnWindowAccessible)

namespace AccessibleParts {

void leaveOut(QWidget* part)
{
    QAccessible::installFactory(holderAccessible);
    part->setProperty(leftOutProperty, true);
    QWidget* parent = part->parentWidget();
    if (!parent)
        return;
    // A parent described before this part came (Qt describes a widget the first time it
    // announces a change of it) is described again, without it.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(parent);
        known && !dynamic_cast<AccessibleWithoutParts*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

bool isLeftOut(const QObject* object)
{
    return object && object->property(leftOutProperty).toBool();
}

} // namespace AccessibleParts
