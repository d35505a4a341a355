#pragma once

#include "Bytes.h"

#include <string>

// One line a test or a demo types on stdin to steer the robot.
struct ControlCommand {
    enum Kind {
        Invalid,
        Empty,
        Silent,
        Send,
        Temperature,
        Batteries,
        Ultrasound,
        Greeting,
        Hangup,
        Quit,
        Report,
        CameraBars,
        CameraPlain,
        CameraRect,
        CameraImage,
        Entry,
    };
    // Which readings a Report sends.
    enum Reading { AllReadings, TemperatureReading, BatteriesReading, UltrasoundReading };

    Kind kind = Invalid;
    bool on = false; // Silent
    // In the order typed: Temperature, Batteries, Ultrasound, Greeting; Report: a Reading; CameraPlain:
    // the colour; CameraRect: column, row, width, height; CameraImage: column, row; Entry: the kind.
    int values[4] = {};
    Bytes bytes;                       // Send
    std::vector<std::uint16_t> pixels; // CameraRect, RGB565
    std::string folder;                // Entry: the robot path of the listed folder
    std::string text;                  // Entry: the name; CameraImage: the file
};

ControlCommand parseControlCommand(const std::string& line);
