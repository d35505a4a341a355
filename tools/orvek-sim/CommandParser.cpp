/*
 * Splits the incoming byte stream into commands by matching the front of the held bytes against a
 * table of shapes keyed by first byte. feed appends the new bytes, then asks matchFront whether
 * the front is a whole command, the start of one, or a byte that fits no shape. A bad byte is
 * skipped alone, a start stops the loop and is kept for the next feed, and a whole command is
 * copied out.
 */
#include "CommandParser.h"

#include <algorithm>

namespace {

constexpr int Any = -1;

struct Shape {
    std::uint8_t first;
    Command kind;
    std::vector<int> rest; // the bytes after the first; Any for an argument
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> table = {
        {0x01, Command::Retry, {}},
        {0x03, Command::Hello, {0x01, 0x01}},
        {0x04, Command::Goodbye, {}},
        {0x0A, Command::VideoSetup, {Any, 0x80, Any}},
        {0x0B, Command::VideoStart, {0xA0, 0x00}},
        {0x0C, Command::VideoStop, {}},
        {0x13, Command::Action, {Any, Any}},
        {0x1B, Command::SensorPoll, {0x46}},
        {0x1C, Command::WatchdogAnswer, {0x67}},
        {0x1D, Command::WatchdogFirst, {0x84}},
        {0x28, Command::Open, {Any, Any}}, // then as many path bytes as its third byte says
        {0x29, Command::Close, {Any}},
        {0x2C, Command::Read, {Any, Any, Any}},
        {0x2E, Command::NextEntry, {Any}},
    };
    return table;
}

enum class Match { Unknown, Incomplete, Complete };

Match matchFront(const std::uint8_t* buffer, std::size_t size, Command& kind, std::size_t& length) {
    const auto shape =
        std::find_if(shapes().begin(), shapes().end(), [&](const Shape& s) { return s.first == buffer[0]; });
    if (shape == shapes().end()) return Match::Unknown;
    const std::size_t fixed = 1 + shape->rest.size();
    // Only bytes already received are compared, so a wrong fixed byte is caught as soon as it
    // arrives rather than after the full length.
    for (std::size_t i = 1; i < std::min(fixed, size); ++i) {
        if (shape->rest[i - 1] != Any && shape->rest[i - 1] != buffer[i]) return Match::Unknown;
    }
    if (size < fixed) return Match::Incomplete;
    kind = shape->kind;
    // Open's length is its three fixed bytes plus the path length in its third byte: 28 01 03
    // followed by three path bytes is 3 + 3 = 6 bytes.
    length = kind == Command::Open ? fixed + buffer[2] : fixed;
    return size < length ? Match::Incomplete : Match::Complete;
}

} // namespace

std::vector<ParsedCommand> CommandParser::feed(const std::uint8_t* data, std::size_t size) {
    pending_.insert(pending_.end(), data, data + size);
    std::vector<ParsedCommand> commands;
    std::size_t used = 0;
    while (used < pending_.size()) {
        const std::uint8_t* front = pending_.data() + used;
        Command kind{};
        std::size_t length = 0;
        const Match match = matchFront(front, pending_.size() - used, kind, length);
        if (match == Match::Incomplete) break;
        if (match == Match::Unknown) {
            ++used;
            continue;
        }
        commands.push_back({kind, Bytes(front, front + length)});
        used += length;
    }
    // Erasing once, after the loop, keeps the front pointers into pending_ valid while commands
    // are copied out.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    return commands;
}
