#pragma once

#include "CommandParser.h"
#include "ControlCommand.h"
#include "Options.h"
#include "OutputQueue.h"
#include "PtyLink.h"
#include "Robot.h"

#include <chrono>
#include <deque>
#include <string>

// One poll() loop over stdin, the line and the exit signals; a timeout only while video rows are due.
class Simulator {
public:
    // controlFd: a second source of control lines besides stdin, or -1.
    Simulator(const Options& options, PtyLink& link, int signalFd, int controlFd);

    int run(); // returns the exit code

private:
    using Clock = std::chrono::steady_clock;

    // Control lines as they come from one source, kept apart so two writers never mix their lines.
    struct ControlInput {
        int fd;
        std::string text;
    };

    void readLine();
    void readControl(ControlInput& input);
    void runControl(const std::string& line);
    void send(const Bytes& bytes);
    void reply(const Bytes& bytes, bool paced);
    void sendWaiting();
    void report(const Bytes& bytes);
    void steerCamera(const ControlCommand& command, const std::string& line);
    void updateVideoClock();
    void sendRowIfDue();
    void sendRow(const Bytes& row);
    void logUnloggedRows();
    int pollTimeout() const;

    // A reply waiting behind file data that is going out block by block.
    struct Waiting {
        Bytes bytes;
        bool paced;
    };

    PtyLink& link_;
    int signalFd_;
    Robot robot_;
    CommandParser parser_;
    OutputQueue output_;
    bool silent_;
    bool logRows_;
    ControlInput stdin_;
    ControlInput pipe_;
    Clock::time_point lastReceived_;
    bool videoClockRunning_ = false;
    Clock::time_point nextRowAt_;
    std::size_t unloggedRows_ = 0;
    Clock::time_point unloggedSince_;
    std::deque<Waiting> waiting_;
    std::size_t pacedSent_ = 0; // bytes of waiting_.front() already sent
    Clock::time_point nextBlockAt_;
    bool finished_ = false;
    int exitCode_ = 0;
};
