// Makes a program believe that the computer has slept: CLOCK_REALTIME and CLOCK_BOOTTIME (and the
// calls that read the wall clock) jump ahead by the seconds that the benchmark writes into a file
// while the program runs, and CLOCK_MONOTONIC does not move, as after a real suspend. libfaketime
// 0.9.10 cannot do this: its jumps move every clock together, or with FAKETIME_DONT_FAKE_MONOTONIC
// only the wall clock, since it counts CLOCK_BOOTTIME among the monotonic clocks.
//
//   LD_PRELOAD=libbench_suspendclock.so BENCH_SLEPT_FILE=FILE PROGRAM
//
// FILE starts with the seconds slept so far as decimal text, padded with blanks to a fixed length.
// It is mapped into the program, so it must be rewritten in place (dd conv=notrunc), never
// truncated. Only calls through the C library are seen; a direct system call is not.
//
// Timers that the kernel keeps on those clocks (timerfd) are part of the sleep too: after a real
// suspend, one that fell due meanwhile fires at waking. A thread of this library watches the file
// and, when the seconds slept grow, brings each such timer forward by as much (firing at once
// the ones that fell due); absolute deadlines, which a program computes from the clocks it was
// shown, are moved back into the kernel's time when they are set.

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char* slept = nullptr;
size_t sleptSize = 0;

void startSleepWatch();

__attribute__((constructor)) void mapSleptFile()
{
    const char* path = std::getenv("BENCH_SLEPT_FILE");
    if (!path)
        return;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st { };
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) {
            slept = static_cast<const char*>(p);
            sleptSize = size_t(st.st_size);
        }
    }
    close(fd);
    if (slept)
        startSleepWatch();
}

long long sleptNs()
{
    if (!slept)
        return 0;
    char text[32];
    const size_t n = sleptSize < sizeof text - 1 ? sleptSize : sizeof text - 1;
    std::memcpy(text, slept, n);
    text[n] = 0;
    return (long long)(std::strtod(text, nullptr) * 1e9);
}

void advance(timespec* ts, long long ns)
{
    const long long total = ts->tv_nsec + ns % 1000000000LL;
    ts->tv_sec += time_t(ns / 1000000000LL + total / 1000000000LL);
    ts->tv_nsec = long(total % 1000000000LL);
}

bool sleepsWithTheMachine(clockid_t id)
{
    switch (id) {
    case CLOCK_REALTIME:
    case CLOCK_REALTIME_COARSE:
    case CLOCK_REALTIME_ALARM:
    case CLOCK_TAI:
    case CLOCK_BOOTTIME:
    case CLOCK_BOOTTIME_ALARM:
        return true;
    default:
        return false;
    }
}

int realClockGettime(clockid_t id, timespec* ts)
{
    using Fn = int (*)(clockid_t, timespec*);
    static const Fn fn = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "clock_gettime"));
    return fn(id, ts);
}

// The clock of every timerfd the program made, by descriptor; -1: none, or not one we know.
constexpr int maxTimers = 4096;
int timerClock[maxTimers];
__attribute__((constructor(101))) void clearTimers()
{
    for (int& c : timerClock)
        c = -1;
}

using SettimeFn = int (*)(int, int, const itimerspec*, itimerspec*);
SettimeFn realSettime()
{
    static const auto fn = reinterpret_cast<SettimeFn>(dlsym(RTLD_NEXT, "timerfd_settime"));
    return fn;
}

long long toNs(const timespec& ts)
{
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

timespec fromNs(long long ns)
{
    timespec ts {};
    ts.tv_sec = time_t(ns / 1000000000LL);
    ts.tv_nsec = long(ns % 1000000000LL);
    return ts;
}

// What a resume does to the timers on the sleeping clocks: each is due `ns` sooner, at once
// when that has passed. The kernel would cancel a TFD_TIMER_CANCEL_ON_SET timer; firing it
// tells its owner as much.
void sleepTimers(long long ns)
{
    for (int fd = 0; fd < maxTimers; ++fd) {
        if (timerClock[fd] < 0 || !sleepsWithTheMachine(clockid_t(timerClock[fd])))
            continue;
        itimerspec now {};
        if (timerfd_gettime(fd, &now) != 0 || toNs(now.it_value) == 0)
            continue;
        itimerspec next = now;
        next.it_value = fromNs(std::max(1LL, toNs(now.it_value) - ns));
        realSettime()(fd, 0, &next, nullptr);
    }
}

void* watchSleep(void*)
{
    long long known = sleptNs();
    for (;;) {
        const timespec pause { 0, 2000000 };
        nanosleep(&pause, nullptr);
        const long long current = sleptNs();
        if (current > known)
            sleepTimers(current - known);
        known = current;
    }
    return nullptr;
}

void startSleepWatch()
{
    pthread_t thread;
    if (pthread_create(&thread, nullptr, watchSleep, nullptr) == 0)
        pthread_detach(thread);
}

} // namespace

extern "C" int timerfd_create(int clockid, int flags) __THROW
{
    using Fn = int (*)(int, int);
    static const auto fn = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "timerfd_create"));
    const int fd = fn(clockid, flags);
    if (fd >= 0 && fd < maxTimers)
        timerClock[fd] = clockid;
    return fd;
}

extern "C" int timerfd_settime(int fd, int flags, const itimerspec* value, itimerspec* old) __THROW
{
    if (!(flags & TFD_TIMER_ABSTIME) || fd < 0 || fd >= maxTimers || timerClock[fd] < 0
        || !sleepsWithTheMachine(clockid_t(timerClock[fd])) || !value)
        return realSettime()(fd, flags, value, old);
    itimerspec kernel = *value;
    if (toNs(kernel.it_value) != 0)
        kernel.it_value = fromNs(std::max(1LL, toNs(kernel.it_value) - sleptNs()));
    return realSettime()(fd, flags, &kernel, old);
}

extern "C" int clock_gettime(clockid_t id, timespec* ts) __THROW
{
    const int result = realClockGettime(id, ts);
    if (result == 0 && sleepsWithTheMachine(id))
        advance(ts, sleptNs());
    return result;
}

extern "C" int gettimeofday(struct timeval* tv, void*) __THROW
{
    timespec ts {};
    const int result = clock_gettime(CLOCK_REALTIME, &ts);
    if (result == 0) {
        tv->tv_sec = ts.tv_sec;
        tv->tv_usec = ts.tv_nsec / 1000;
    }
    return result;
}

extern "C" time_t time(time_t* out) __THROW
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out)
        *out = ts.tv_sec;
    return ts.tv_sec;
}
