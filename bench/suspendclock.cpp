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

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char *slept = nullptr;
size_t sleptSize = 0;

__attribute__((constructor)) void mapSleptFile()
{
    const char *path = std::getenv("BENCH_SLEPT_FILE");
    if (!path)
        return;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st{};
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void *p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) {
            slept = static_cast<const char *>(p);
            sleptSize = size_t(st.st_size);
        }
    }
    close(fd);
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

void advance(timespec *ts, long long ns)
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

int realClockGettime(clockid_t id, timespec *ts)
{
    using Fn = int (*)(clockid_t, timespec *);
    static const Fn fn = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "clock_gettime"));
    return fn(id, ts);
}

} // namespace

extern "C" int clock_gettime(clockid_t id, timespec *ts) __THROW
{
    const int result = realClockGettime(id, ts);
    if (result == 0 && sleepsWithTheMachine(id))
        advance(ts, sleptNs());
    return result;
}

extern "C" int gettimeofday(struct timeval *tv, void *) __THROW
{
    timespec ts{};
    const int result = clock_gettime(CLOCK_REALTIME, &ts);
    if (result == 0) {
        tv->tv_sec = ts.tv_sec;
        tv->tv_usec = ts.tv_nsec / 1000;
    }
    return result;
}

extern "C" time_t time(time_t *out) __THROW
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out)
        *out = ts.tv_sec;
    return ts.tv_sec;
}
