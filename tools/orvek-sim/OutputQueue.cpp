/*
 * Buffers bytes for a non-blocking descriptor and writes as many as it accepts now. The rest stays
 * queued for a later flush, in the same order.
 */
#include "OutputQueue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

void OutputQueue::push(const Bytes& bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    flush();
}

void OutputQueue::flush() {
    while (!pending_.empty()) {
        const ssize_t written = ::write(fd_, pending_.data(), pending_.size());
        if (written > 0) {
            // Only the written prefix is dropped, so after a partial write the remainder goes out
            // next, unchanged.
            pending_.erase(pending_.begin(), pending_.begin() + written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno == EAGAIN) {
            // The descriptor is full; the bytes stay queued until the caller flushes again.
            return;
        } else {
            // A line that can't take bytes at all would otherwise keep poll() waking us for ever.
            std::fprintf(stderr, "orvek-sim: write failed (%s), %zu bytes dropped\n", std::strerror(errno),
                         pending_.size());
            pending_.clear();
            return;
        }
    }
}
