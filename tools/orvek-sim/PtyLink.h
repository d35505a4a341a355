#pragma once

#include <string>

// The robot's end of the serial line: a pseudo-terminal whose slave the program opens as DIR/COMn.
class PtyLink {
public:
    // Throws std::runtime_error with a readable reason.
    PtyLink(const std::string& dir, int port);
    ~PtyLink() { close(); }
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    int master() const { return master_; }
    const std::string& slavePath() const { return slavePath_; }

    // Closes both ends (the program then sees the line drop) and removes the link. Safe to call twice.
    void close();

private:
    int master_ = -1;
    // Held open so the master never reads EIO while the program closes and reopens the port.
    int slave_ = -1;
    std::string slavePath_;
    std::string linkPath_;
};
