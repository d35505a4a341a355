/*
 * Turns SIGTERM and SIGINT into one byte written to a pipe whose read end the caller polls. The
 * handler does nothing but that write.
 */
#include "ExitSignals.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int writeEnd = -1;

void onSignal(int) {
    const char byte = 1;
    // Nothing to do on failure: a byte is already waiting.
    [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &byte, 1);
}

} // namespace

int watchExitSignals() {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    // Non-blocking, so a full pipe makes the handler's write fail instead of blocking inside the
    // signal.
    for (int fd : ends) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return ends[0];
}
