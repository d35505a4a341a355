#pragma once

#include <string>
#include <sys/types.h>

// A named pipe that takes the same control lines as stdin, so a demo's robot can be steered from another
// terminal (echo 'temp 40' > PIPE). The simulator holds it open for writing too: a writer that closes
// never ends its input.
class ControlPipe {
public:
    // Makes the pipe at path, replacing a pipe or file of that name. Throws std::runtime_error with a
    // readable reason.
    explicit ControlPipe(std::string path);
    ~ControlPipe();
    ControlPipe(const ControlPipe&) = delete;
    ControlPipe& operator=(const ControlPipe&) = delete;

    int fd() const { return fd_; }

private:
    std::string path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};
