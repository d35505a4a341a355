#include "ControlPipe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

ControlPipe::ControlPipe(std::string path) : path_(std::move(path)) {
    struct stat info {};
    if (::lstat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        throw std::runtime_error("cannot make the control pipe " + path_ + ": a folder is in its place");
    // A new pipe under another name first, so the name never points at nothing while a writer looks.
    const std::string temporary = path_ + ".orvek-sim." + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    if (::mkfifo(temporary.c_str(), 0600) != 0) throw failure("cannot make the control pipe " + temporary);
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        throw failure("cannot make the control pipe " + path_);
    }
    // Read and write: the open does not wait for a writer, and the pipe never reads as ended.
    fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        const std::runtime_error error = failure("cannot open the control pipe " + path_);
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
        throw error;
    }
    device_ = info.st_dev;
    inode_ = info.st_ino;
}

ControlPipe::~ControlPipe() {
    ::close(fd_);
    // Another simulator may have made its own pipe under this name meanwhile; that one stays.
    struct stat info {};
    if (::lstat(path_.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
        ::unlink(path_.c_str());
}
