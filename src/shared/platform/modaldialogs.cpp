#include "shared/platform/modaldialogs.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "shared/platform/xcbcalls.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

constexpr char noFunctionsProperty[] = "vantorNoWindowFunctions";

#ifdef VANTOR_XCB_CALLS
// Qt asks for every function of a dialog whose flags name no button (its Motif hints then say
// "all"), so the hints are written here: moving alone, a border and a title.
void writeMotifHints(QWidget* dialog)
{
    xcb_connection_t* connection = XcbCalls::connection();
    QWindow* handle = dialog->windowHandle();
    if (!connection || !handle)
        return;
    const xcb_atom_t atom = XcbCalls::atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    constexpr uint32_t hintsFunctions = 1, hintsDecorations = 2;
    constexpr uint32_t functionMove = 4;
    constexpr uint32_t decorBorder = 2, decorTitle = 8;
    const uint32_t hints[5]
        = { hintsFunctions | hintsDecorations, functionMove, decorBorder | decorTitle, 0, 0 };
    VANTOR_XCB(xcb_change_property)
    (connection, XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()), atom, atom, 32, 5, hints);
    VANTOR_XCB(xcb_flush)(connection);
}

// The head of an XInput 2 button event, as the protocol lays it out (xcb/xinput.h is not
// everywhere this builds).
struct xi2ButtonPress {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
};
constexpr uint16_t xi2ButtonPressType = 4; // XI_ButtonPress

uint8_t xinputOpcode()
{
    static const uint8_t opcode = [] {
        xcb_connection_t* connection = XcbCalls::connection();
        if (!connection)
            return uint8_t(0);
        constexpr char name[] = "XInputExtension";
        const XcbCalls::Reply<xcb_query_extension_reply_t> reply(
            VANTOR_XCB(xcb_query_extension_reply)(connection,
                VANTOR_XCB(xcb_query_extension)(connection, sizeof name - 1, name), nullptr));
        return reply && reply->present ? reply->major_opcode : uint8_t(0);
    }();
    return opcode;
}
#endif

class HintsOnShow : public QObject {
public:
    explicit HintsOnShow(QWidget* dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the window is mapped, so that the window manager reads them with it.
        if (event->type() == QEvent::Show)
            globals::RenewWindowFunctions(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

namespace globals {

void AskForNoWindowFunctions(QWidget* dialog)
{
    dialog->setProperty(noFunctionsProperty, true);
    new HintsOnShow(dialog);
}

void RenewWindowFunctions(QWidget* dialog)
{
    if (!dialog->property(noFunctionsProperty).toBool())
        return;
#ifdef VANTOR_XCB_CALLS
    writeMotifHints(dialog);
#endif
}

} // namespace globals

ModalRecall::ModalRecall(QWidget* clock)
    : QObject(clock)
    , m_clock(clock)
{
    qApp->installNativeEventFilter(this);
}

ModalRecall::~ModalRecall()
{
    qApp->removeNativeEventFilter(this);
}

bool ModalRecall::isClock(quintptr nativeWindow) const
{
    const QWindow* handle = m_clock ? m_clock->windowHandle() : nullptr;
    return handle && handle->handle() && quintptr(handle->winId()) == nativeWindow;
}

bool ModalRecall::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Qt drops these events itself, before any widget sees them; they are only looked at here.
    bool press = false;
#ifdef VANTOR_XCB_CALLS
    if (eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_BUTTON_PRESS) {
            const auto* button = static_cast<const xcb_button_press_event_t*>(message);
            press = (button->detail == XCB_BUTTON_INDEX_1 || button->detail == XCB_BUTTON_INDEX_3)
                && isClock(button->event);
        } else if (type == XCB_GE_GENERIC) {
            // Where the X server has XInput 2, Qt takes the mouse from it.
            const auto* generic = static_cast<const xi2ButtonPress*>(message);
            press = generic->extension == xinputOpcode() && generic->eventType == xi2ButtonPressType
                && (generic->detail == 1 || generic->detail == 3) && isClock(generic->event);
        }
    }
#endif
#ifdef Q_OS_WIN
    if (eventType == "windows_generic_MSG") {
        const auto* msg = static_cast<const MSG*>(message);
        switch (msg->message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
            press = isClock(quintptr(msg->hwnd));
            break;
        default:
            break;
        }
    }
#endif
    if (press && QApplication::activeModalWidget())
        QTimer::singleShot(0, this, &ModalRecall::bringModalToFront);
    return false;
}

void ModalRecall::bringModalToFront()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (modal->isMinimized())
        modal->setWindowState((modal->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!modal->isVisible())
        return; // hidden by the program, not by the user: not to be shown from here
    modal->raise();
    modal->activateWindow();
}
