#include "shared/platform/activation.h"

#include "shared/platform/platform.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Which top-level window of this program was active before the one being activated now. An
// application-wide filter sees each activation before the form's own filter does.
class ActiveHistory : public QObject {
public:
    static ActiveHistory& instance()
    {
        static ActiveHistory* history = new ActiveHistory(qApp);
        return *history;
    }
    // The window active before the activation being delivered now; null when the same window
    // is being activated again (the user came back from another program).
    QWidget* before() const { return m_before; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                m_before = widget != m_current ? m_current : nullptr;
                m_current = widget;
            }
        }
        return false;
    }

private:
    explicit ActiveHistory(QObject* parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_before;
};

} // namespace

Activation::Activation(QWidget* form, std::function<void()> steps)
    : QObject(form)
    , m_form(form)
    , m_steps(std::move(steps))
{
    ActiveHistory::instance();
    Platform::markAsForm(form);
    form->installEventFilter(this);
}

bool Activation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Filled before the first paint; the activation that follows the show is this one.
        m_ranForShow = true;
        m_steps();
        break;
    case QEvent::Hide:
        m_ranForShow = false;
        break;
    case QEvent::WindowActivate:
        if (m_ranForShow) {
            m_ranForShow = false;
        } else if (Platform::isForm(ActiveHistory::instance().before())) {
            m_steps();
        }
        break;
    default:
        break;
    }
    return false;
}
