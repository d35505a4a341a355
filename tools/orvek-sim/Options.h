#pragma once

#include "Robot.h"

#include <string>

struct Options {
    std::string dir;
    int port = 0;
    std::string files; // empty: the robot has no storage
    int greetingLength = 2;
    SensorValues sensors;
    bool silent = false;
    bool clockMicroseconds = false; // log stamps: monotonic clock in microseconds
    std::string controlPipe;        // empty: control lines come on stdin only
    bool logRows = false;           // every camera row as a tx line, instead of a count per second
};

const char* usage();

// False with a readable reason in error when the command line is wrong.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);
