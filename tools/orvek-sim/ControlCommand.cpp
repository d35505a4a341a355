/*
 * Turns one typed control line into a ControlCommand, leaving kind Invalid whenever a word or
 * value is rejected. The first word picks the parser: send takes the rest of the line as hex,
 * silent takes on or off, and report, camera and entry have their own helpers. The other verbs
 * come from a table giving how many 0..255 numbers must follow. Names and file paths are cut from
 * the raw line with restAfter, so they keep their own blanks.
 */
#include "ControlCommand.h"

#include "Camera.h"

#include <cctype>
#include <sstream>

namespace {

struct Verb {
    const char* word;
    ControlCommand::Kind kind;
    std::size_t numbers; // how many 0..255 values follow
};

// A verb matches only with exactly its count of numbers, so "batt 10" stays Invalid.
const Verb verbs[] = {
    {"temp", ControlCommand::Temperature, 1}, {"batt", ControlCommand::Batteries, 2},
    {"us", ControlCommand::Ultrasound, 3},    {"greet", ControlCommand::Greeting, 1},
    {"hangup", ControlCommand::Hangup, 0},    {"quit", ControlCommand::Quit, 0},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// What follows the first `tokens` words and the one blank after them: a name or a path may hold blanks
// of its own, and may be empty.
std::string restAfter(const std::string& line, int tokens) {
    std::size_t at = 0;
    for (int i = 0; i < tokens; ++i) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
    }
    // Skips exactly one blank, so the line "entry / 1  a" gives the name " a" with its second
    // blank kept.
    if (at < line.size()) ++at;
    return line.substr(at);
}

// RGB565 as one to four hex digits.
bool parseColour(const std::string& text, std::uint16_t& colour) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    colour = static_cast<std::uint16_t>(std::stoul(text, nullptr, 16));
    return true;
}

ControlCommand parseReport(const std::vector<std::string>& args) {
    ControlCommand command;
    static const std::pair<const char*, ControlCommand::Reading> readings[] = {
        {"temp", ControlCommand::TemperatureReading},
        {"batt", ControlCommand::BatteriesReading},
        {"us", ControlCommand::UltrasoundReading},
    };
    // With no argument the report covers all readings, and a single known name narrows it. Any
    // other argument list leaves the command Invalid.
    if (args.empty()) {
        command.kind = ControlCommand::Report;
        command.values[0] = ControlCommand::AllReadings;
    }
    for (const auto& reading : readings) {
        if (args.size() == 1 && args[0] == reading.first) {
            command.kind = ControlCommand::Report;
            command.values[0] = reading.second;
        }
    }
    return command;
}

// camera bars | camera plain C | camera rect COL ROW W H P... | camera image COL ROW FILE
ControlCommand parseCamera(const std::string& line, const std::vector<std::string>& args) {
    ControlCommand command;
    if (args.empty()) return command;
    const std::string& what = args[0];
    if (what == "bars" && args.size() == 1) {
        command.kind = ControlCommand::CameraBars;
    } else if (what == "plain" && args.size() == 2) {
        std::uint16_t colour = 0;
        if (!parseColour(args[1], colour)) return command;
        command.values[0] = colour;
        command.kind = ControlCommand::CameraPlain;
    } else if (what == "rect" && args.size() >= 5) {
        // Each of the four numbers has its own upper bound: Columns for column and width, Rows for
        // row and height, with 1 as the lowest.
        const long limits[] = {Camera::Columns, Camera::Rows, Camera::Columns, Camera::Rows};
        for (int i = 0; i < 4; ++i) {
            if (!parseNumber(args[static_cast<std::size_t>(i) + 1], 1, limits[i], command.values[i]))
                return command;
        }
        const std::size_t count = static_cast<std::size_t>(command.values[2] * command.values[3]);
        // Exactly width x height colours must follow. For "rect 1 1 2 3", count is 6 and args must
        // hold 5 + 6 = 11 words.
        if (args.size() != 5 + count) return command;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t colour = 0;
            if (!parseColour(args[5 + i], colour)) return command;
            command.pixels.push_back(colour);
        }
        command.kind = ControlCommand::CameraRect;
    } else if (what == "image" && args.size() >= 4) {
        if (!parseNumber(args[1], 1, Camera::Columns, command.values[0]) ||
            !parseNumber(args[2], 1, Camera::Rows, command.values[1]))
            return command;
        // The file is everything after "camera image COL ROW " in the raw line, so its name may
        // contain blanks.
        command.text = restAfter(line, 4);
        if (!command.text.empty()) command.kind = ControlCommand::CameraImage;
    }
    return command;
}

// entry FOLDER KIND NAME
ControlCommand parseEntry(const std::string& line, const std::vector<std::string>& args) {
    ControlCommand command;
    // args[0] is the folder and args[1] the kind. Two words are enough, because an empty name is
    // accepted and only its 255-byte limit is checked.
    if (args.size() < 2 || !parseNumber(args[1], 0, 255, command.values[0])) return command;
    command.folder = args[0];
    command.text = restAfter(line, 3);
    // The name's length goes out in one byte.
    if (command.text.size() <= 255) command.kind = ControlCommand::Entry;
    return command;
}

} // namespace

ControlCommand parseControlCommand(const std::string& line) {
    ControlCommand command;
    std::istringstream words(line);
    std::string verb;
    // A line holding only blanks is Empty rather than Invalid.
    if (!(words >> verb)) {
        command.kind = ControlCommand::Empty;
        return command;
    }
    if (verb == "send") {
        std::string rest;
        // getline takes the rest of the line after "send", blanks included, for parseHexBytes to
        // split.
        std::getline(words, rest);
        if (parseHexBytes(rest, command.bytes)) command.kind = ControlCommand::Send;
        return command;
    }
    std::vector<std::string> args;
    for (std::string word; words >> word;)
        args.push_back(word);
    if (verb == "silent") {
        if (args.size() == 1 && (args[0] == "on" || args[0] == "off")) {
            command.kind = ControlCommand::Silent;
            command.on = args[0] == "on";
        }
        return command;
    }
    if (verb == "report") return parseReport(args);
    if (verb == "camera") return parseCamera(line, args);
    if (verb == "entry") return parseEntry(line, args);
    for (const Verb& v : verbs) {
        if (verb != v.word || args.size() != v.numbers) continue;
        for (std::size_t i = 0; i < v.numbers; ++i) {
            // Stops at the first bad number with kind still Invalid, although earlier values may
            // already be stored.
            if (!parseNumber(args[i], 0, 255, command.values[i])) return command;
        }
        command.kind = v.kind;
    }
    return command;
}
