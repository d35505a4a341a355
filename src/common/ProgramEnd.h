#pragma once
// Ending the program at once, from however deep inside nested waits; tests record it instead.
#include <functional>

namespace ProgramEnd {
// Never returns in the program; with a test's terminator installed it records the end and returns, and the
// caller simply returns too.
void terminaSubito();
void installaTerminatore(std::function<void()> terminatore);
} // namespace ProgramEnd
