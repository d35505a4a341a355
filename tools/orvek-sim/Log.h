#pragma once

#include "Bytes.h"

#include <string>

// Milliseconds since the program started; the clock of every log line.
long long elapsedMs();

// From now on the rx/tx lines carry microseconds of the system's monotonic clock instead, which another
// process can compare with its own reading of that clock (a latency benchmark).
void logMonotonicMicroseconds();

// "rx <ms> <hex>" / "tx <ms> <hex>" on stdout, flushed so a test reading the pipe sees it at once.
void logBytes(const char* direction, const std::uint8_t* data, std::size_t size);
void logBytes(const char* direction, const Bytes& bytes);

// "video <ms> <n> rows": camera rows sent since the last such line, which stand in for their tx lines.
void logVideoRows(std::size_t rows);

// Any other stdout line ("ready ...", "err ..."), flushed.
void logLine(const std::string& line);
