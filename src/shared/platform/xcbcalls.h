#pragma once

// The xcb calls the program makes, found at run time in the libxcb that is already loaded (Qt's
// GUI library needs libX11, which needs libxcb), rather than linked. A libxcb named by the
// program itself stands third in its symbol scope, ahead of Qt Core and the C library, and the
// loader then looks in it first for every one of the tens of thousands of symbols it binds
// before main() (0.5 M instructions of every start).
//
//   VANTOR_XCB(xcb_flush)(connection);
//
// VANTOR_XCB_CALLS is defined where they can be made: a Qt with its X11 platform, and xcb's
// headers found by the build.

#include <QtGui/qtguiglobal.h>

#if defined(VANTOR_HAS_XCB) && QT_CONFIG(xcb)
#define VANTOR_XCB_CALLS

#include <QGuiApplication>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace XcbCalls {

inline void* symbol(const char* name)
{
    if (void* found = dlsym(RTLD_DEFAULT, name))
        return found;
    static void* const library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    return library ? dlsym(library, name) : nullptr;
}

} // namespace XcbCalls

// The function, looked up once where it is called; decltype names its type without linking it.
#define VANTOR_XCB(name)                                                                           \
    ([] {                                                                                          \
        static const auto function = reinterpret_cast<decltype(&::name)>(XcbCalls::symbol(#name)); \
        return function;                                                                           \
    }())

namespace XcbCalls {

// The application's X connection; none under another window system.
inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A reply, which xcb leaves to the caller to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

inline xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(VANTOR_XCB(xcb_intern_atom_reply)(connection,
        VANTOR_XCB(xcb_intern_atom)(connection, false, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline xcb_window_t root(xcb_connection_t* connection)
{
    return VANTOR_XCB(xcb_setup_roots_iterator)(VANTOR_XCB(xcb_get_setup)(connection)).data->root;
}

} // namespace XcbCalls

#endif
