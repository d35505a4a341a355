#pragma once

#include "Bytes.h"

#include <string>

// One line a test or a demo types on stdin to steer the robot.
struct ControlCommand {
    enum Kind { Invalid, Empty, Silent, Send, Temperature, Batteries, Ultrasound, Greeting, Hangup, Quit };
    Kind kind = Invalid;
    bool on = false;    // Silent
    int values[3] = {}; // Temperature, Batteries, Ultrasound, Greeting, in the order typed
    Bytes bytes;        // Send
};

ControlCommand parseControlCommand(const std::string& line);
