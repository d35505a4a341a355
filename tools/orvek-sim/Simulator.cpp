#include "Simulator.h"

#include "ControlCommand.h"
#include "Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

// 2 frames of 60 rows a second: enough to see the picture move without flooding a 9600-baud program.
constexpr auto RowPeriod = std::chrono::microseconds(500000 / 60);
// Rows wait while this much is still unread, so a program that stops reading isn't buried.
constexpr std::size_t MaxQueuedForRow = 2 * 161;
// A command cut short (the program died halfway) must not swallow the next connection's hello.
constexpr auto PartialCommandLimit = std::chrono::seconds(1);
// A line this long without a newline is garbage, not a command.
constexpr std::size_t MaxControlLine = 64 * 1024;

} // namespace

Simulator::Simulator(const Options& options, PtyLink& link, int signalFd)
    : link_(link), signalFd_(signalFd), robot_(FileStore(options.files)), output_(link.master()),
      silent_(options.silent) {
    robot_.sensors = options.sensors;
    robot_.greetingLength = options.greetingLength;
}

void Simulator::send(const Bytes& bytes) {
    if (bytes.empty()) return;
    logBytes("tx", bytes);
    output_.push(bytes);
}

void Simulator::readLine() {
    std::uint8_t buffer[4096];
    const ssize_t got = ::read(link_.master(), buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) {
        std::fprintf(stderr, "orvek-sim: the line failed (%s)\n", got < 0 ? std::strerror(errno) : "closed");
        finished_ = true;
        exitCode_ = 1;
        return;
    }
    logBytes("rx", buffer, static_cast<std::size_t>(got));
    const Clock::time_point now = Clock::now();
    if (parser_.hasPartial() && now - lastReceived_ > PartialCommandLimit) parser_.discardPartial();
    lastReceived_ = now;
    for (const ParsedCommand& command : parser_.feed(buffer, static_cast<std::size_t>(got))) {
        // Silent: commands still take effect (a video stop stops the video), only nothing is sent.
        const Bytes reply = robot_.answer(command);
        if (!silent_) send(reply);
    }
}

void Simulator::readControl() {
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) {
        finished_ = true;
        return;
    }
    controlText_.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    while (!finished_ && (end = controlText_.find('\n')) != std::string::npos) {
        std::string line = controlText_.substr(0, end);
        controlText_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        runControl(line);
    }
    if (controlText_.size() > MaxControlLine) {
        logLine("err line too long");
        controlText_.clear();
    }
}

void Simulator::runControl(const std::string& line) {
    const ControlCommand command = parseControlCommand(line);
    SensorValues& sensors = robot_.sensors;
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(command.values[i]); };
    switch (command.kind) {
    case ControlCommand::Empty:
        break;
    case ControlCommand::Invalid:
        logLine("err " + line);
        break;
    case ControlCommand::Silent:
        silent_ = command.on;
        break;
    case ControlCommand::Send:
        send(command.bytes);
        break;
    case ControlCommand::Temperature:
        sensors.temperature = byte(0);
        break;
    case ControlCommand::Batteries:
        sensors.logicBattery = byte(0);
        sensors.motorBattery = byte(1);
        break;
    case ControlCommand::Ultrasound:
        sensors.ultrasoundRight = byte(0);
        sensors.ultrasoundCentre = byte(1);
        sensors.ultrasoundLeft = byte(2);
        break;
    case ControlCommand::Greeting:
        robot_.greetingLength = command.values[0];
        break;
    case ControlCommand::Hangup:
        output_.clear();
        link_.close();
        finished_ = true;
        break;
    case ControlCommand::Quit:
        finished_ = true;
        break;
    }
}

void Simulator::updateVideoClock() {
    const bool running = robot_.videoRunning() && !silent_;
    if (running && !videoClockRunning_) nextRowAt_ = Clock::now() + RowPeriod;
    videoClockRunning_ = running;
}

void Simulator::sendRowIfDue() {
    if (!videoClockRunning_) return;
    const Clock::time_point now = Clock::now();
    if (now < nextRowAt_) return;
    if (output_.size() < MaxQueuedForRow) send(robot_.nextVideoRow());
    nextRowAt_ += RowPeriod;
    // After a stall, start afresh rather than catch up with a burst.
    if (nextRowAt_ <= now) nextRowAt_ = now + RowPeriod;
}

int Simulator::pollTimeout() const {
    if (!videoClockRunning_) return -1;
    const auto wait = nextRowAt_ - Clock::now();
    if (wait <= Clock::duration::zero()) return 0;
    // Rounded up: waking early would only spin until the row is due.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
}

int Simulator::run() {
    logLine("ready " + link_.slavePath());
    while (!finished_) {
        const short lineEvents = static_cast<short>(POLLIN | (output_.empty() ? 0 : POLLOUT));
        pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {link_.master(), lineEvents, 0}, {signalFd_, POLLIN, 0}};
        if (::poll(fds, 3, pollTimeout()) < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "orvek-sim: poll failed (%s)\n", std::strerror(errno));
            return 1;
        }
        if (fds[2].revents != 0) break;
        if (fds[1].revents & POLLOUT) output_.flush();
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) readLine();
        if (!finished_ && fds[0].revents != 0) readControl();
        if (finished_) break;
        updateVideoClock();
        sendRowIfDue();
    }
    return exitCode_;
}
