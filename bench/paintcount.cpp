// Counts the paint events that Qt delivers to labels, from inside a program that knows nothing
// of it: preloaded, it registers the toolkit's event-notify callback before main() runs and adds
// one to a counter in a shared file for every QEvent::Paint sent to a QLabel. The benchmark reads
// the counter from outside at the start and the end of a span; nothing is written by a system
// call, so the count costs the program next to nothing.
//
//   LD_PRELOAD=libbench_paintcount.so BENCH_PAINTS_FILE=FILE PROGRAM
//
// FILE must exist and hold at least 8 bytes; the counter is its first 8, a native 64-bit number
// (read it with `od -An -t u8 -N8 FILE`).

#include <QEvent>
#include <QLabel>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<unsigned long long>* counter = nullptr;

bool notified(void** data)
{
    auto* receiver = static_cast<QObject*>(data[0]);
    const auto* event = static_cast<const QEvent*>(data[1]);
    if (counter && event && event->type() == QEvent::Paint && qobject_cast<QLabel*>(receiver))
        counter->fetch_add(1, std::memory_order_relaxed);
    return false; // only watching: the event goes on as usual
}

__attribute__((constructor)) void install()
{
    const char* path = std::getenv("BENCH_PAINTS_FILE");
    if (!path)
        return;
    const int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    void* p = mmap(nullptr, 8, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (p == MAP_FAILED)
        return;
    counter = static_cast<std::atomic<unsigned long long>*>(p);
    QInternal::registerCallback(QInternal::EventNotifyCallback, notified);
}

} // namespace
