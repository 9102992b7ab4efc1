#include "shared/platform/windowservices.h"

#include <QApplication>
#include <QBasicTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "shared/platform/xcbcalls.h"
#ifdef VANTOR_XCB_CALLS
#include <algorithm>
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

#ifdef VANTOR_XCB_CALLS
using XcbCalls::atom;
using XcbCalls::Reply;

constexpr uint32_t moveResizeMove = 8; // _NET_WM_MOVERESIZE_MOVE
constexpr uint32_t moveResizeCancel = 11; // _NET_WM_MOVERESIZE_CANCEL

void sendMoveResize(
    xcb_connection_t* connection, xcb_window_t window, QPoint pointerAt, uint32_t direction)
{
    const xcb_window_t root = XcbCalls::root(connection);
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_WM_MOVERESIZE");
    message.data.data32[0] = uint32_t(pointerAt.x());
    message.data.data32[1] = uint32_t(pointerAt.y());
    message.data.data32[2] = direction;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // asked for by an application
    VANTOR_XCB(xcb_send_event)
    (connection, false, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    VANTOR_XCB(xcb_flush)(connection);
}

// Where the X server has the window now, whatever Qt has been told yet.
std::optional<QPoint> serverOrigin(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = XcbCalls::root(connection);
    const Reply<xcb_translate_coordinates_reply_t> reply(
        VANTOR_XCB(xcb_translate_coordinates_reply)(connection,
            VANTOR_XCB(xcb_translate_coordinates)(connection, window, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

// Sees a window manager's move through to its end. The button may come up after the program
// found it down and before the window manager has taken the pointer: on a busy machine the
// window manager reads the request late. It then starts a move that waits for a release already
// made, glues the window to the pointer and takes every click, the right button's too, until the
// left one is clicked again. So once the button is up, the move is cancelled: the X server hands
// the window manager the cancel after the release, so one that took the pointer in time has
// ended its move already and ignores it. A window the window manager never moved (its move
// began too late, or not at all) is put where the release left the point grabbed.
class WindowManagerMove : public QObject {
public:
    WindowManagerMove(QWidget* window, xcb_connection_t* connection, QPoint offset,
        QPoint pointerAt, std::optional<QPoint> origin, QPoint step)
        : QObject(window)
        , m_window(window)
        , m_connection(connection)
        , m_xid(xcb_window_t(window->windowHandle()->winId()))
        , m_offset(offset)
        , m_pointerAt(pointerAt)
        , m_origin(origin)
        , m_step(step)
    {
        if (current)
            delete current.data();
        current = this;
        // Often enough that a pointer moved on right after the release is seldom far.
        m_timer.start(10, Qt::PreciseTimer, this);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != m_timer.timerId())
            return;
        const xcb_window_t root = XcbCalls::root(m_connection);
        const Reply<xcb_query_pointer_reply_t> pointer(VANTOR_XCB(xcb_query_pointer_reply)(
            m_connection, VANTOR_XCB(xcb_query_pointer)(m_connection, root), nullptr));
        if (pointer && (pointer->mask & XCB_BUTTON_MASK_1))
            return;
        m_timer.stop();
        deleteLater();
        if (!m_window || !pointer)
            return;
        sendMoveResize(m_connection, m_xid, m_pointerAt, moveResizeCancel);
        const std::optional<QPoint> now = serverOrigin(m_connection, m_xid);
        if (m_origin && now && (*now == *m_origin || *now == *m_origin + m_step))
            m_window->move(QPoint(pointer->root_x, pointer->root_y) - m_offset);
    }

private:
    static inline QPointer<WindowManagerMove> current;
    QPointer<QWidget> m_window;
    xcb_connection_t* m_connection;
    xcb_window_t m_xid;
    QPoint m_offset;
    QPoint m_pointerAt;
    std::optional<QPoint> m_origin;
    QPoint m_step;
    QBasicTimer m_timer;
};

// The window manager's move, asked for as QWindow::startSystemMove() asks for it, but measured
// from pointerAt, where the pointer was at the event that starts the drag. Qt measures from that
// event's position inside the window, which the window's own first step has just shifted: the
// window would trail the pointer by that step again. False where the window manager cannot move
// windows (or there is none), and when the button is up already.
bool startWindowManagerMove(xcb_connection_t* connection, QWidget* top, QPoint offset,
    QPoint pointerAt, std::optional<QPoint> origin, QPoint step)
{
    const xcb_window_t root = XcbCalls::root(connection);
    const xcb_atom_t moveResize = atom(connection, "_NET_WM_MOVERESIZE");
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    if (moveResize == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_property_reply_t> list(VANTOR_XCB(xcb_get_property_reply)(connection,
        VANTOR_XCB(xcb_get_property)(connection, false, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!list || list->type != XCB_ATOM_ATOM || list->format != 32)
        return false;
    const auto* atoms
        = static_cast<const xcb_atom_t*>(VANTOR_XCB(xcb_get_property_value)(list.get()));
    const int count
        = VANTOR_XCB(xcb_get_property_value_length)(list.get()) / int(sizeof(xcb_atom_t));
    if (std::find(atoms, atoms + count, moveResize) == atoms + count)
        return false;

    // A program that lags behind the mouse may come to the drag after the button is already up:
    // the drag is then finished by hand, from the events that are still queued.
    const Reply<xcb_query_pointer_reply_t> pointer(VANTOR_XCB(xcb_query_pointer_reply)(
        connection, VANTOR_XCB(xcb_query_pointer)(connection, root), nullptr));
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1))
        return false;

    // The window manager takes the pointer over from the press's implicit grab.
    VANTOR_XCB(xcb_ungrab_pointer)(connection, XCB_CURRENT_TIME);
    sendMoveResize(
        connection, xcb_window_t(top->windowHandle()->winId()), pointerAt, moveResizeMove);
    new WindowManagerMove(top, connection, offset, pointerAt, origin, step);
    return true;
}
#endif

#ifndef Q_OS_WIN
// The window system's own move, measured from pointerAt; the window has just taken the step from
// the press to there.
bool startSystemMove(
    QWidget* top, QPoint offset, QPoint pointerAt, std::optional<QPoint> origin, QPoint step)
{
    QWindow* handle = top->windowHandle();
    if (!handle)
        return false;
#ifdef VANTOR_XCB_CALLS
    // Where Qt's coordinates are the X server's own.
    if (xcb_connection_t* connection = XcbCalls::connection();
        connection && handle->devicePixelRatio() == 1.0)
        return startWindowManagerMove(connection, top, offset, pointerAt, origin, step);
#endif
    Q_UNUSED(offset);
    Q_UNUSED(pointerAt);
    Q_UNUSED(origin);
    Q_UNUSED(step);
    return handle->startSystemMove();
}

// Where the X server has the window before the drag moves it, when there is an X server.
std::optional<QPoint> originBeforeDrag(QWidget* top)
{
#ifdef VANTOR_XCB_CALLS
    if (xcb_connection_t* connection = XcbCalls::connection(); connection && top->windowHandle())
        return serverOrigin(connection, xcb_window_t(top->windowHandle()->winId()));
#endif
    Q_UNUSED(top);
    return std::nullopt;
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
    const std::optional<QPoint> origin = originBeforeDrag(top);
    // The move may start only after the pointer has moved (see frmMain): the window first takes
    // that step too, and the window system's move goes on from there.
    const QPoint step = pointerAt - grabbedAt;
    if (!step.isNull())
        top->move(top->pos() + step);
    if (startSystemMove(top, offset, pointerAt, origin, step))
        return;
    (new ManualMove(top, offset))->follow(pointerAt);
#endif
}

} // namespace globals
