#include "shared/widgets/fieldfocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace {

// Selecting at the focus alone is not enough: the click that brought the focus goes on to place
// the caret, and a release inside an old selection clears it. So the focus handler runs again
// once that click is over.
class GotFocus : public QObject {
public:
    GotFocus(QWidget* field, std::function<void()> handler)
        : QObject(field)
        , m_handler(std::move(handler))
    {
        field->installEventFilter(this);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            m_handler();
            break;
        case QEvent::MouseButtonRelease:
            if (m_byMouse) {
                m_byMouse = false;
                m_handler();
            }
            break;
        case QEvent::FocusOut:
            m_byMouse = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_handler;
    bool m_byMouse = false;
};

} // namespace

namespace FieldFocus {

void onGotFocus(QWidget* field, std::function<void()> gotFocus)
{
    new GotFocus(field, std::move(gotFocus));
}

void selectWholeText(QWidget* field)
{
    QTimer::singleShot(0, field, [field = QPointer<QWidget>(field)] {
        if (!field || !field->hasFocus())
            return;
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->selectAll();
    });
}

} // namespace FieldFocus
