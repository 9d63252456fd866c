#pragma once

// The start-up benchmark's clock: the wall and processor time of a start, printed once the
// program is ready.

#include <QByteArray>
#include <QtGlobal>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

// Prints, once the main window is shown and the event loop idle, the wall time since the moment
// the caller wrote in EVALHIST_START_NS just before starting the process (nanoseconds of the
// real-time clock, as `date +%s%N` gives them) and the processor time the process used, both in
// microseconds: "wall cpu".
inline void PrintStartupClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const long long startNs = qgetenv("EVALHIST_START_NS").toLongLong();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                            usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("%lld %lld\n", startNs > 0 ? (nowNs - startNs) / 1000 : -1, cpuUs);
    std::fflush(stdout);
}
