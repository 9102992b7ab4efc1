#include "shared/windowservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace globals {

void SetTopMost(QWidget *window, qint16 topMost)
{
    const bool on = topMost == -1;
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow *handle = window->windowHandle()) {
        // Telling the native window directly keeps it: QWidget::setWindowFlags() would hide and
        // re-create it, which would also end a modal window's exec().
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

QString GetPath(const QString &fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

namespace {

// Where the window system will not move a window for us (no window manager, for one), follow
// the mouse ourselves until the button comes up.
class ManualMove : public QObject
{
public:
    explicit ManualMove(QWidget *window)
        : QObject(window), m_window(window),
          m_offset(QCursor::pos() - window->frameGeometry().topLeft())
    {
        window->grabMouse();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_window)
            return false;
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_window->move(mouse->globalPosition().toPoint() - m_offset);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_window->releaseMouse();
            deleteLater();
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPoint m_offset;
};

} // namespace

void DragWindow(QWidget *window)
{
    QWidget *top = window->window();
    if (QWindow *handle = top->windowHandle(); handle && handle->startSystemMove())
        return;
    new ManualMove(top);
}

void OpenLink(QWidget *window, const QString &target)
{
    Q_UNUSED(window);
    QDesktopServices::openUrl(QUrl(target));
}

} // namespace globals
