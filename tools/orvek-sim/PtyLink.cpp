/*
 * Creates the robot's side of the serial line as a pseudo-terminal and publishes its slave as
 * DIR/COMn through a symlink. The constructor opens the master (non-blocking) and the slave (raw,
 * 9600 baud), then places the link. Any failing step calls close() before it throws. close() also
 * runs from the destructor, and removes the link only if it still points at this slave.
 */
#include "PtyLink.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace {

std::runtime_error failure(const std::string& what) {
    // errno is read here, so this must be built right after the failing call.
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// Points linkPath at target, replacing whatever is there, without a moment where it is missing.
void replaceLink(const std::string& target, const std::string& linkPath) {
    // The process id keeps two simulators that share a folder from using the same temporary name.
    const std::string temporary = linkPath + ".orvek-sim." + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) throw failure("cannot create " + temporary);
    // rename replaces any existing linkPath in one step, so the name is never missing.
    if (::rename(temporary.c_str(), linkPath.c_str()) != 0) {
        // errno is saved because unlink may overwrite it before failure() reads it.
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        throw failure("cannot create " + linkPath);
    }
}

} // namespace

// For example, dir "/tmp/t" and port 3 give "/tmp/t/COM3".
PtyLink::PtyLink(const std::string& dir, int port) : linkPath_(dir + "/COM" + std::to_string(port)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) throw failure("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        close();
        throw failure("grantpt/unlockpt");
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        close();
        throw failure("ptsname");
    }
    slavePath_ = name;
    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    termios settings{};
    if (slave_ < 0 || ::tcgetattr(slave_, &settings) != 0) {
        close();
        throw failure("cannot open " + slavePath_);
    }
    // Raw, so every byte passes unchanged and nothing is echoed back to the program.
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    if (::tcsetattr(slave_, TCSANOW, &settings) != 0 ||
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0) {
        close();
        throw failure("cannot set up " + slavePath_);
    }
    try {
        replaceLink(slavePath_, linkPath_);
    } catch (...) {
        // Cleared first, so close() leaves alone whatever link already sits at that name.
        linkPath_.clear();
        close();
        throw;
    }
}

void PtyLink::close() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
    // Another simulator may have taken the name over meanwhile; its link stays.
    if (!linkPath_.empty()) {
        char target[PATH_MAX];
        // readlink does not add a terminator, so size bounds the string taken from target.
        const ssize_t size = ::readlink(linkPath_.c_str(), target, sizeof target);
        if (size > 0 && std::string(target, static_cast<std::size_t>(size)) == slavePath_)
            ::unlink(linkPath_.c_str());
        linkPath_.clear();
    }
}
