// Tells when windows appear on the screen and leave it, timestamped the moment the X server's
// notice arrives, so that start-up and alert latencies can be measured from outside a program.
// `xdotool search --sync` polls every half second: far too coarse for that.
//
//   bench_mapwatch [--damage [--snap]] [PROGRAM [ARGUMENTS...]]
//
// One line per event, flushed at once:
//   start NS PID                        PROGRAM was started (just before fork)
//   map   NS FRAME CLIENT PID NAME      a top-level window was mapped
//   unmap NS FRAME CLIENT PID NAME      ... and unmapped
//   exit  NS PID STATUS                 PROGRAM ended
//   damage NS WINDOW X Y W H            with --damage: pixels of WINDOW were drawn (one line per
//                                       rectangle, XDamage's raw reports)
//   firstframe NS WINDOW SAME|DIFFERENT PIXELS
//                                       with --snap: the window's pixels as its first drawing left
//                                       them, read at once, against the same a second later; PIXELS
//                                       counts those that differ (a face drawn first in a font it
//                                       replaces at once shows here)
// NS is CLOCK_REALTIME in nanoseconds, the clock of bash's $EPOCHREALTIME, so that a script can
// set marks of its own beside these. FRAME is the child of the root window (a window manager's
// frame, or a popup menu, which has none); CLIENT the program's window inside it; PID its
// _NET_WM_PID, 0 when it sets none; NAME its title, possibly empty. With PROGRAM the watch ends
// when the program does; without one it runs until it is killed. With --damage every top-level
// window created after the watch began (the program's own before they are mapped, so that their
// first pixels are seen) reports its drawing.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

struct Client {
    Window window = 0;
    long pid = 0;
    std::string name;
};

long long nowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Windows come and go while we look at them; a vanished one is simply not described.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool property(Display* dpy, Window w, Atom name, Atom type, std::string& bytes, int& format)
{
    Atom actualType = None;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(
            dpy, w, name, 0, 1024, False, type, &actualType, &format, &count, &after, &data)
            != Success
        || !data) {
        return false;
    }
    const bool found = actualType != None && count > 0;
    if (found)
        bytes.assign(
            reinterpret_cast<char*>(data), count * (format == 32 ? sizeof(long) : format / 8));
    XFree(data);
    return found;
}

bool describeOne(Display* dpy, Window w, Client& client)
{
    static const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    static const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    std::string bytes;
    int format = 0;
    bool found = false;
    if (property(dpy, w, netWmPid, XA_CARDINAL, bytes, format) && format == 32) {
        client.pid = *reinterpret_cast<const long*>(bytes.data());
        found = true;
    }
    if (property(dpy, w, netWmName, utf8, bytes, format) && format == 8) {
        client.name = bytes;
        found = true;
    } else if (property(dpy, w, XA_WM_NAME, XA_STRING, bytes, format) && format == 8) {
        client.name = bytes;
        found = true;
    }
    if (found)
        client.window = w;
    return found;
}

// The first window at or below w, breadth first, that carries a process id or a title: the
// client inside a window manager's frame, or the popup itself.
Client describe(Display* dpy, Window top)
{
    Client client;
    std::vector<Window> level { top };
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<Window> next;
        for (Window w : level) {
            if (describeOne(dpy, w, client))
                return client;
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(dpy, w, &root, &parent, &children, &count)) {
                next.insert(next.end(), children, children + count);
                if (children)
                    XFree(children);
            }
        }
        level.swap(next);
    }
    return client;
}

// The pixels of a window, row after row; empty when it cannot be read.
std::vector<unsigned long> windowPixels(Display* dpy, Window w)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(dpy, w, &attributes) || attributes.map_state != IsViewable)
        return {};
    XImage* image = XGetImage(
        dpy, w, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<unsigned long> pixels;
    pixels.reserve(size_t(attributes.width) * size_t(attributes.height));
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

struct Snap {
    std::vector<unsigned long> first;
    long long compareAt = 0;
    bool done = false;
};

std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "bench_mapwatch: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    bool damage = false;
    int damageEvent = 0, damageError = 0;
    if (argc > 1 && std::strcmp(argv[1], "--damage") == 0) {
        if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
            std::fprintf(stderr, "bench_mapwatch: the X server has no DAMAGE extension\n");
            return 2;
        }
        damage = true;
        --argc;
        ++argv;
    }
    bool snap = false;
    if (damage && argc > 1 && std::strcmp(argv[1], "--snap") == 0) {
        snap = true;
        --argc;
        ++argv;
    }
    std::map<Window, Snap> snaps;
    XSync(dpy, False);

    pid_t child = 0;
    if (argc > 1) {
        const long long start = nowNs();
        child = fork();
        if (child < 0) {
            std::perror("bench_mapwatch: fork");
            return 2;
        }
        if (child == 0) {
            close(ConnectionNumber(dpy));
            execvp(argv[1], argv + 1);
            std::perror("bench_mapwatch: exec");
            _exit(127);
        }
        std::printf("start %lld %d\n", start, int(child));
        std::fflush(stdout);
    }

    // What a frame held when it was mapped: at unmap the client may already have left it.
    std::map<Window, Client> seen;
    for (;;) {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            const long long at = nowNs();
            if (damage && event.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                std::printf("damage %lld 0x%lx %d %d %d %d\n", at, d->drawable, d->area.x,
                    d->area.y, d->area.width, d->area.height);
                Client drawn;
                if (snap && !snaps.count(d->drawable) && child > 0
                    && describeOne(dpy, d->drawable, drawn) && drawn.pid == child) {
                    Snap& shot = snaps[d->drawable];
                    shot.first = windowPixels(dpy, d->drawable);
                    shot.compareAt = nowNs() + 1000000000LL;
                    shot.done = shot.first.empty();
                }
            } else if (damage && event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XDamageCreate(dpy, event.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (event.type == MapNotify && event.xmap.event == root) {
                const Client client = describe(dpy, event.xmap.window);
                seen[event.xmap.window] = client;
                std::printf("map %lld 0x%lx 0x%lx %ld %s\n", at, event.xmap.window, client.window,
                    client.pid, oneLine(client.name).c_str());
            } else if (event.type == UnmapNotify && event.xunmap.event == root) {
                const auto it = seen.find(event.xunmap.window);
                const Client client = it != seen.end() ? it->second : Client {};
                std::printf("unmap %lld 0x%lx 0x%lx %ld %s\n", at, event.xunmap.window,
                    client.window, client.pid, oneLine(client.name).c_str());
            } else if (event.type == DestroyNotify) {
                seen.erase(event.xdestroywindow.window);
            }
            std::fflush(stdout);
        }
        for (auto& [window, shot] : snaps) {
            if (shot.done || nowNs() < shot.compareAt)
                continue;
            shot.done = true;
            const std::vector<unsigned long> later = windowPixels(dpy, window);
            size_t differing = later.size() == shot.first.size() ? 0 : shot.first.size();
            if (later.size() == shot.first.size())
                for (size_t i = 0; i < later.size(); ++i)
                    differing += later[i] != shot.first[i];
            std::printf("firstframe %lld 0x%lx %s %zu\n", nowNs(), window,
                differing == 0 ? "SAME" : "DIFFERENT", differing);
            std::fflush(stdout);
        }
        if (child > 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                std::printf("exit %lld %d %d\n", nowNs(), int(child), code);
                std::fflush(stdout);
                return 0;
            }
        }
        pollfd fd { ConnectionNumber(dpy), POLLIN, 0 };
        poll(&fd, 1, 50);
    }
}
