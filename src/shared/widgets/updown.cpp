#include "shared/widgets/updown.h"

#include "shared/settings/numbertext.h"
#include "shared/widgets/accessibleparts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The buddy field names the control that steps it, for the accessible interface below.
constexpr char buddyOfProperty[] = "_vantor_updown";

// The field with its arrows is one spin box to the user, and so it is to a screen reader: the
// field carries the role, the number and the range, and keeps its text and caret as a line edit
// has them. The arrows are not listed: the field does all they do.
class AccessibleSpinField : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    AccessibleSpinField(QLineEdit* field, UpDown* upDown)
        : QAccessibleWidget(field, QAccessible::SpinBox)
        , m_upDown(upDown)
    {
    }

    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Value: the number the field holds, as the program reads it, and the arrows' range.
    QVariant currentValue() const override { return leadingNumber(field()->text()); }
    void setCurrentValue(const QVariant& value) override
    {
        if (m_upDown && field()->isEnabled() && !field()->isReadOnly())
            m_upDown->setValue(int(std::lround(value.toDouble())));
    }
    QVariant maximumValue() const override { return m_upDown ? m_upDown->maximum() : 0; }
    QVariant minimumValue() const override { return m_upDown ? m_upDown->minimum() : 0; }
    QVariant minimumStepSize() const override { return 1; }

    // Text, as the line edit holds it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = field()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // Where the field lays out text this short (the fields hold a few digits, so they
        // never scroll): inside its margins, by its alignment.
        const QLineEdit* edit = field();
        const QFontMetrics metrics = edit->fontMetrics();
        const QRect area
            = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
        const int textWidth = metrics.horizontalAdvance(text);
        int left = area.left();
        if (edit->alignment() & Qt::AlignRight)
            left = area.right() + 1 - textWidth;
        else if (edit->alignment() & Qt::AlignHCenter)
            left = area.center().x() - textWidth / 2;
        const int x = left + metrics.horizontalAdvance(text.left(offset));
        const int top = area.center().y() - metrics.height() / 2;
        return QRect(edit->mapToGlobal(QPoint(x, top)),
            QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { field()->setCursorPosition(endIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (field()->isReadOnly() || !field()->isEnabled())
            return;
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->insert(text);
    }

private:
    QPointer<UpDown> m_upDown;
};

QAccessibleInterface* spinFieldAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLineEdit") || !object)
        return nullptr;
    auto* upDown = qobject_cast<UpDown*>(object->property(buddyOfProperty).value<QObject*>());
    if (!upDown)
        return nullptr;
    return new AccessibleSpinField(static_cast<QLineEdit*>(object), upDown);
}

} // namespace

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , m_buddy(buddy)
    , m_buddyObject(buddy)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : { m_up, m_down }) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
    }
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    // The field speaks for the arrows, as a spin box does (its value, its range, stepping):
    // two unfocusable buttons beside it would only be noise to a screen reader.
    AccessibleParts::leaveOut(this);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // The arrow keys in the field step as the arrows do.
    buddy->installEventFilter(this);

    // Installed now, after the application's own factories, so that it is asked first: the
    // field is a plain line edit, which Qt's factory would otherwise describe. The field may
    // already have been described as a line edit (Qt does so for every change it announces);
    // that description goes, and the next question gets the spin box.
    buddy->setProperty(buddyOfProperty, QVariant::fromValue<QObject*>(this));
    QAccessible::installFactory(spinFieldAccessible);
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(buddy);
        known && known->role() != QAccessible::SpinBox)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    connect(buddy, &QLineEdit::textChanged, this, [buddy] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(buddy, leadingNumber(buddy->text()));
        QAccessible::updateAccessibility(&event);
    });
}

// A field that outlives its arrows is a line edit again, to a screen reader too.
UpDown::~UpDown()
{
    if (!m_buddyObject)
        return;
    m_buddyObject->setProperty(buddyOfProperty, QVariant());
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(m_buddyObject);
        known && known->role() == QAccessible::SpinBox)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

// The value is whatever the field says now, so a number typed by hand is where stepping starts.
int UpDown::value() const
{
    const double number = leadingNumber(m_buddy->text());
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
    if (next != current || leadingNumber(m_buddy->text()) != current)
        setValue(next);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_up->setEnabled(isEnabled());
        m_down->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}
