#pragma once

#include "Bytes.h"

// The commands the program sends; the robot knows where each ends only by its first byte.
enum class Command {
    Retry,          // 01, sent alone when the hello got no answer
    Hello,          // 03 01 01
    Goodbye,        // 04
    VideoSetup,     // 0A f 80 p
    VideoStart,     // 0B A0 00
    VideoStop,      // 0C
    Action,         // 13 xx yy
    SensorPoll,     // 1B 46
    WatchdogAnswer, // 1C 67, always right after 1D 84
    WatchdogFirst,  // 1D 84
    Open,           // 28 mode L path
    Close,          // 29 n
    Read,           // 2C n A B
    NextEntry,      // 2E n
};

struct ParsedCommand {
    Command kind;
    Bytes bytes; // the whole command, first byte included
};

// Splits the received stream into commands. Bytes that start no known command, or a known first byte
// whose fixed bytes don't follow, are dropped one at a time so the parser finds its way back.
class CommandParser {
public:
    std::vector<ParsedCommand> feed(const std::uint8_t* data, std::size_t size);

    bool hasPartial() const { return !pending_.empty(); }
    void discardPartial() { pending_.clear(); }

private:
    Bytes pending_;
};
