#include "Simulator.h"

#include "Log.h"
#include "Ppm.h"

#include <algorithm>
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
// File data goes out in blocks, as over a slow line, so the program sees it arrive a piece at a time.
constexpr std::size_t BlockSize = 256;
constexpr auto BlockPeriod = std::chrono::milliseconds(10);
// A command cut short (the program died halfway) must not swallow the next connection's hello.
constexpr auto PartialCommandLimit = std::chrono::seconds(1);
// A line this long without a newline is garbage, not a command.
constexpr std::size_t MaxControlLine = 64 * 1024;
// Rows are counted in the log, not written out: at 19 KB/s they would bury everything else.
constexpr auto RowLogPeriod = std::chrono::seconds(1);

} // namespace

Simulator::Simulator(const Options& options, PtyLink& link, int signalFd, int controlFd)
    : link_(link), signalFd_(signalFd), robot_(FileStore(options.files)), output_(link.master()),
      silent_(options.silent), logRows_(options.logRows), stdin_{STDIN_FILENO, {}}, pipe_{controlFd, {}} {
    robot_.sensors = options.sensors;
    robot_.greetingLength = options.greetingLength;
}

void Simulator::send(const Bytes& bytes) {
    if (bytes.empty()) return;
    logBytes("tx", bytes);
    output_.push(bytes);
}

void Simulator::reply(const Bytes& bytes, bool paced) {
    if (bytes.empty()) return;
    if (waiting_.empty() && !paced) {
        send(bytes);
        return;
    }
    if (waiting_.empty()) nextBlockAt_ = Clock::now();
    waiting_.push_back({bytes, paced});
    sendWaiting();
}

// Messages never interleave: whatever comes after file data waits until its last block is out.
void Simulator::sendWaiting() {
    while (!waiting_.empty() && !silent_) {
        const Waiting& front = waiting_.front();
        if (!front.paced) {
            send(front.bytes);
            waiting_.pop_front();
            continue;
        }
        const Clock::time_point now = Clock::now();
        if (now < nextBlockAt_) return;
        nextBlockAt_ = now + BlockPeriod;
        // A program that stopped reading gets no more than a block ahead.
        if (output_.size() >= BlockSize) return;
        const std::size_t size = std::min(BlockSize, front.bytes.size() - pacedSent_);
        const auto from = front.bytes.begin() + static_cast<std::ptrdiff_t>(pacedSent_);
        send(Bytes(from, from + static_cast<std::ptrdiff_t>(size)));
        pacedSent_ += size;
        if (pacedSent_ < front.bytes.size()) return;
        pacedSent_ = 0;
        waiting_.pop_front();
    }
}

// Asked for by the test, so it goes out also while silent, but never inside file data.
void Simulator::report(const Bytes& bytes) {
    if (waiting_.empty())
        send(bytes);
    else
        waiting_.push_back({bytes, false});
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
        const Bytes answer = robot_.answer(command);
        if (!silent_) reply(answer, command.kind == Command::Read);
    }
}

void Simulator::readControl(ControlInput& input) {
    char buffer[4096];
    const ssize_t got = ::read(input.fd, buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) {
        // Only stdin ends: the simulator holds its pipe's write end itself.
        finished_ = true;
        return;
    }
    input.text.append(buffer, static_cast<std::size_t>(got));
    std::size_t end;
    while (!finished_ && (end = input.text.find('\n')) != std::string::npos) {
        std::string line = input.text.substr(0, end);
        input.text.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        runControl(line);
    }
    if (input.text.size() > MaxControlLine) {
        logLine("err line too long");
        input.text.clear();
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
    case ControlCommand::Report:
        report(robot_.readings(static_cast<ControlCommand::Reading>(command.values[0])));
        break;
    case ControlCommand::CameraBars:
    case ControlCommand::CameraPlain:
    case ControlCommand::CameraRect:
    case ControlCommand::CameraImage:
        steerCamera(command, line);
        break;
    case ControlCommand::Entry:
        if (!robot_.files().invent(command.folder, {command.text, byte(0)})) logLine("err " + line);
        break;
    case ControlCommand::Hangup:
        output_.clear();
        waiting_.clear();
        pacedSent_ = 0;
        link_.close();
        finished_ = true;
        break;
    case ControlCommand::Quit:
        finished_ = true;
        break;
    }
}

void Simulator::steerCamera(const ControlCommand& command, const std::string& line) {
    Scene& scene = robot_.camera().nextScene();
    Patch patch;
    patch.column = command.values[0];
    patch.row = command.values[1];
    switch (command.kind) {
    case ControlCommand::CameraBars:
        scene = Scene();
        break;
    case ControlCommand::CameraPlain:
        scene = Scene();
        scene.bars = false;
        scene.background = static_cast<std::uint16_t>(command.values[0]);
        break;
    case ControlCommand::CameraRect:
        patch.width = command.values[2];
        patch.height = command.values[3];
        patch.pixels = command.pixels;
        scene.patches.push_back(patch);
        break;
    case ControlCommand::CameraImage: {
        std::string error;
        if (!loadPpm(command.text, patch, error)) {
            std::fprintf(stderr, "orvek-sim: %s\n", error.c_str());
            logLine("err " + line);
            break;
        }
        scene.patches.push_back(patch);
        break;
    }
    default:
        break;
    }
}

void Simulator::updateVideoClock() {
    const bool running = robot_.videoRunning() && !silent_;
    if (running && !videoClockRunning_) nextRowAt_ = Clock::now() + RowPeriod;
    if (!running && videoClockRunning_) logUnloggedRows();
    videoClockRunning_ = running;
}

void Simulator::sendRow(const Bytes& row) {
    if (logRows_) {
        send(row);
        return;
    }
    const Clock::time_point now = Clock::now();
    if (unloggedRows_ == 0) unloggedSince_ = now;
    ++unloggedRows_;
    output_.push(row);
    if (now - unloggedSince_ >= RowLogPeriod) logUnloggedRows();
}

void Simulator::logUnloggedRows() {
    if (unloggedRows_ == 0) return;
    logVideoRows(unloggedRows_);
    unloggedRows_ = 0;
}

void Simulator::sendRowIfDue() {
    if (!videoClockRunning_) return;
    const Clock::time_point now = Clock::now();
    if (now < nextRowAt_) return;
    if (waiting_.empty() && output_.size() < MaxQueuedForRow) sendRow(robot_.nextVideoRow());
    nextRowAt_ += RowPeriod;
    // After a stall, start afresh rather than catch up with a burst.
    if (nextRowAt_ <= now) nextRowAt_ = now + RowPeriod;
}

namespace {

int millisecondsUntil(std::chrono::steady_clock::time_point due) {
    const auto wait = due - std::chrono::steady_clock::now();
    if (wait <= std::chrono::steady_clock::duration::zero()) return 0;
    // Rounded up: waking early would only spin until it is due.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
}

} // namespace

int Simulator::pollTimeout() const {
    int timeout = videoClockRunning_ ? millisecondsUntil(nextRowAt_) : -1;
    if (!waiting_.empty() && !silent_) {
        const int block = millisecondsUntil(nextBlockAt_);
        timeout = timeout < 0 ? block : std::min(timeout, block);
    }
    return timeout;
}

int Simulator::run() {
    logLine("ready " + link_.slavePath());
    while (!finished_) {
        const short lineEvents = static_cast<short>(POLLIN | (output_.empty() ? 0 : POLLOUT));
        // poll() skips the pipe's slot while its fd is -1.
        pollfd fds[] = {{stdin_.fd, POLLIN, 0},
                        {link_.master(), lineEvents, 0},
                        {signalFd_, POLLIN, 0},
                        {pipe_.fd, POLLIN, 0}};
        if (::poll(fds, 4, pollTimeout()) < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "orvek-sim: poll failed (%s)\n", std::strerror(errno));
            return 1;
        }
        if (fds[2].revents != 0) break;
        if (fds[1].revents & POLLOUT) output_.flush();
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) readLine();
        if (!finished_ && fds[0].revents != 0) readControl(stdin_);
        if (!finished_ && fds[3].revents != 0) readControl(pipe_);
        if (finished_) break;
        sendWaiting();
        updateVideoClock();
        sendRowIfDue();
    }
    logUnloggedRows();
    return exitCode_;
}
