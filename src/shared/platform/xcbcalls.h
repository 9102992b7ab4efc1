#pragma once

// The xcb calls the program makes, found at run time in the libxcb that is already loaded (Qt's
// GUI library needs libX11, which needs libxcb), rather than linked. A libxcb named by the
// program itself stands third in its symbol scope, ahead of Qt Core and the C library, and the
// loader then looks in it first for every one of the tens of thousands of symbols it binds
// before main() (0.5 M instructions of every start).
//
//   VANTOR_XCB(xcb_flush)(connection);

#include <dlfcn.h>
#include <xcb/xcb.h>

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
