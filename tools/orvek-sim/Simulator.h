#pragma once

#include "CommandParser.h"
#include "Options.h"
#include "OutputQueue.h"
#include "PtyLink.h"
#include "Robot.h"

#include <chrono>
#include <string>

// One poll() loop over stdin, the line and the exit signals; a timeout only while video rows are due.
class Simulator {
public:
    Simulator(const Options& options, PtyLink& link, int signalFd);

    int run(); // returns the exit code

private:
    using Clock = std::chrono::steady_clock;

    void readLine();
    void readControl();
    void runControl(const std::string& line);
    void send(const Bytes& bytes);
    void updateVideoClock();
    void sendRowIfDue();
    int pollTimeout() const;

    PtyLink& link_;
    int signalFd_;
    Robot robot_;
    CommandParser parser_;
    OutputQueue output_;
    bool silent_;
    std::string controlText_;
    Clock::time_point lastReceived_;
    bool videoClockRunning_ = false;
    Clock::time_point nextRowAt_;
    bool finished_ = false;
    int exitCode_ = 0;
};
