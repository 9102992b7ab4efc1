#include "shared/widgets/linewidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>

namespace {

// A form's lines are drawing: a screen reader has nothing to say about them, and an empty item
// for each would only be noise. What holds them is described as Qt would describe it, with every
// child but its lines: a window of the program's own built on a bare QWidget (the clock) as a
// window, a bare page (the options dialog's) as a plain widget.
class AccessibleWithoutLines : public QAccessibleWidget {
public:
    AccessibleWithoutLines(QWidget* widget, QAccessible::Role role)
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

private:
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> children;
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !qobject_cast<LineWidget*>(child->object()))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* formWindowAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QMetaObject* meta = object->metaObject();
    // Only for the object's own class, asked first, and only where Qt would have nothing
    // better than a plain widget's description.
    if (className != QLatin1String(meta->className())
        || meta->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new AccessibleWithoutLines(widget, QAccessible::Window) : nullptr;
}

bool isBarePage(const QObject* object)
{
    return object && object->metaObject() == &QWidget::staticMetaObject
        && !static_cast<const QWidget*>(object)->isWindow();
}

// A bare QWidget is Qt's own class, which Qt's factory describes; this one is installed after
// it, from the first line's constructor, and so is asked first.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || !isBarePage(object)
        || !object->findChild<LineWidget*>(QString(), Qt::FindDirectChildrenOnly))
        return nullptr;
    return new AccessibleWithoutLines(static_cast<QWidget*>(object), QAccessible::Client);
}

// Before any window exists: a window's description is made, and kept, the first time Qt
// announces a change of it, which can be in its constructor, before its lines are added.
void installFormWindowAccessible()
{
    QAccessible::installFactory(formWindowAccessible);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFormWindowAccessible)

LineWidget::LineWidget(QWidget* parent, int width)
    : QWidget(parent)
    , m_width(width)
{
    // Lines are drawing, not controls: a press goes to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);

    // A page described before its first line came (Qt describes a widget the first time it
    // announces a change of it) is described again, without its lines.
    if (isBarePage(parent)) {
        QAccessible::installFactory(pageAccessible);
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(parent);
            known && !dynamic_cast<AccessibleWithoutLines*>(known))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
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
