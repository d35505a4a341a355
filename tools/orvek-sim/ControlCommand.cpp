#include "ControlCommand.h"

#include <sstream>

namespace {

struct Verb {
    const char* word;
    ControlCommand::Kind kind;
    std::size_t numbers; // how many 0..255 values follow
};

const Verb verbs[] = {
    {"temp", ControlCommand::Temperature, 1}, {"batt", ControlCommand::Batteries, 2},
    {"us", ControlCommand::Ultrasound, 3},    {"greet", ControlCommand::Greeting, 1},
    {"hangup", ControlCommand::Hangup, 0},    {"quit", ControlCommand::Quit, 0},
};

} // namespace

ControlCommand parseControlCommand(const std::string& line) {
    ControlCommand command;
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb)) {
        command.kind = ControlCommand::Empty;
        return command;
    }
    if (verb == "send") {
        std::string rest;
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
    for (const Verb& v : verbs) {
        if (verb != v.word || args.size() != v.numbers) continue;
        for (std::size_t i = 0; i < v.numbers; ++i) {
            if (!parseNumber(args[i], 0, 255, command.values[i])) return command;
        }
        command.kind = v.kind;
    }
    return command;
}
