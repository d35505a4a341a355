#pragma once

#include "Bytes.h"

// Bytes waiting for the line: what the program hasn't read yet stays here instead of blocking the robot.
class OutputQueue {
public:
    explicit OutputQueue(int fd) : fd_(fd) {}

    void push(const Bytes& bytes); // queues and writes as much as the line takes now
    void flush();                  // writes as much as the line takes now
    void clear() { pending_.clear(); }

    bool empty() const { return pending_.empty(); }
    std::size_t size() const { return pending_.size(); }

private:
    int fd_;
    Bytes pending_;
};
