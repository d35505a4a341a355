/*
 * Ends the process at once, or only calls a terminator that a test installed.
 */
#include "common/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace ProgramEnd {
namespace {
std::function<void()>& terminatore() {
    static std::function<void()> f;
    return f;
}
} // namespace

void installaTerminatore(std::function<void()> f) {
    terminatore() = std::move(f);
}

void terminaSubito() {
    if (terminatore()) {
        terminatore()();
        return;
    }
    // _Exit runs no exit handlers, so open C streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}
} // namespace ProgramEnd
