/*
 * Writes the simulator's stdout lines, each flushed at once. By default lines are stamped with
 * milliseconds of a steady clock since startup; after logMonotonicMicroseconds, rx, tx and video
 * lines carry CLOCK_MONOTONIC microseconds instead.
 */
#include "Log.h"

#include <chrono>
#include <cstdio>
#include <time.h>

namespace {
// Captured during static initialisation, so the zero point is program start.
const auto start = std::chrono::steady_clock::now();
bool monotonicMicroseconds = false;

long long stamp() {
    if (!monotonicMicroseconds) return elapsedMs();
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds scaled to microseconds, plus the nanoseconds truncated: 2 s and 1500 ns give
    // 2000001.
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}
} // namespace

void logMonotonicMicroseconds() {
    monotonicMicroseconds = true;
}

long long elapsedMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

void logBytes(const char* direction, const std::uint8_t* data, std::size_t size) {
    std::printf("%s %lld %s\n", direction, stamp(), toHex(data, size).c_str());
    std::fflush(stdout);
}

void logBytes(const char* direction, const Bytes& bytes) {
    logBytes(direction, bytes.data(), bytes.size());
}

void logVideoRows(std::size_t rows) {
    std::printf("video %lld %zu rows\n", stamp(), rows);
    std::fflush(stdout);
}

void logLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}
