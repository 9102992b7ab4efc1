#include "shared/platform/windowservices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#if defined(VANTOR_HAS_XCB)
#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(xcb)
#define VANTOR_X11_MOVE
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif
#endif

namespace globals {

namespace {

// The window follows the mouse events that Qt delivers to it until the left button comes up.
// The offset is measured from the press, not from where the pointer is when the move starts: a
// program that lags behind the mouse would otherwise take a pointer already further on for the
// point grabbed, and the window would trail it by the difference for the whole drag. A release
// that came before the move started is still in the queue and ends it.
class ManualMove : public QObject {
public:
    // offset: the point grabbed, from the window's top left corner.
    ManualMove(QWidget* window, QPoint offset)
        : QObject(window)
        , m_window(window)
        , m_offset(offset)
    {
        window->grabMouse();
        qApp->installEventFilter(this);
    }

    void follow(QPoint pointer)
    {
        if (m_window && m_window->pos() != pointer - m_offset)
            m_window->move(pointer - m_offset);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each mouse event reaches the window first, then the widget under the pointer.
        if (!m_window || watched != m_window->windowHandle())
            return false;
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release that went elsewhere (another program took the mouse) ends the move too.
            if (mouse->buttons() & Qt::LeftButton)
                follow(mouse->globalPosition().toPoint());
            else
                finish();
        } else if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            finish();
        }
        // The widgets see every event as before: the press that started the drag expects its
        // release, and Qt's own bookkeeping of the buttons too.
        return false;
    }

private:
    void finish()
    {
        qApp->removeEventFilter(this);
        if (m_window)
            m_window->releaseMouse();
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QPoint m_offset;
};

#ifdef VANTOR_X11_MOVE
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window manager's move, asked for as QWindow::startSystemMove() asks for it, but measured
// from pointerAt, where the pointer was at the event that starts the drag. Qt measures from that
// event's position inside the window, which the window's own first step has just shifted: the
// window would trail the pointer by that step again. False where the window manager cannot move
// windows (or there is none), and when the button is up already.
bool startWindowManagerMove(xcb_connection_t* connection, QWindow* handle, QPoint pointerAt)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t moveResize = atom(connection, "_NET_WM_MOVERESIZE");
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    if (moveResize == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(connection,
        xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!list || list->type != XCB_ATOM_ATOM || list->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    if (std::find(atoms, atoms + count, moveResize) == atoms + count)
        return false;

    // A program that lags behind the mouse may come to the drag after the button is already up.
    // The window manager would then wait for a release that has been made, moving the window with
    // the pointer and taking every click until then; the drag is finished by hand instead, from
    // the events that are still queued.
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1))
        return false;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(handle->winId());
    message.type = moveResize;
    message.data.data32[0] = uint32_t(pointerAt.x());
    message.data.data32[1] = uint32_t(pointerAt.y());
    message.data.data32[2] = 8; // _NET_WM_MOVERESIZE_MOVE
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // asked for by an application
    // The window manager takes the pointer over from the press's implicit grab.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, false, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}
#endif

#ifndef Q_OS_WIN
// The window system's own move, measured from pointerAt.
bool startSystemMove(QWindow* handle, QPoint pointerAt)
{
#ifdef VANTOR_X11_MOVE
    // Where Qt's coordinates are the X server's own.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 && x11->connection() && handle->devicePixelRatio() == 1.0)
        return startWindowManagerMove(x11->connection(), handle, pointerAt);
#endif
    Q_UNUSED(pointerAt);
    return handle->startSystemMove();
}
#endif

} // namespace

Qt::WindowFlags DraggedWindowFlags(Qt::WindowFlags flags)
{
#ifdef Q_OS_WIN
    // A system menu (Alt+Space: Move, Close) is what Windows gives a window that is moved. Under
    // Wine it also matters for the drag itself: a popup window without one is left unmanaged by
    // the X window manager until it has been activated, and the first move after that re-maps
    // it, which ends the pointer grab of the press in the middle of the drag. The release then
    // goes to whatever window is under the pointer, and the window stops following it.
    return flags | Qt::WindowSystemMenuHint;
#else
    return flags;
#endif
}

void DragWindow(QWidget* window, QPoint grabbedAt, QPoint pointerAt)
{
    QWidget* top = window->window();
#ifdef Q_OS_WIN
    // Never Windows' own move here. QWindow::startSystemMove() posts WM_SYSCOMMAND (SC_MOVE),
    // and the move begins only when that message is read: a release already made by then is
    // lost to it. Under Wine the move then follows the pointer with no button held and takes
    // the next clicks, so the menu does not open and Exit cannot be chosen.
    (new ManualMove(top, grabbedAt - top->pos()))->follow(pointerAt);
#else
    const QPoint offset = grabbedAt - top->pos();
    // The move may start only after the pointer has moved (see frmMain): the window first takes
    // that step too, and the window system's move goes on from there.
    if (pointerAt != grabbedAt)
        top->move(top->pos() + pointerAt - grabbedAt);
    if (QWindow* handle = top->windowHandle(); handle && startSystemMove(handle, pointerAt))
        return;
    (new ManualMove(top, offset))->follow(pointerAt);
#endif
}

} // namespace globals
