#pragma once

#include "Camera.h"
#include "CommandParser.h"
#include "ControlCommand.h"
#include "FileStore.h"

struct SensorValues {
    std::uint8_t temperature = 23;
    std::uint8_t logicBattery = 200;
    std::uint8_t motorBattery = 150;
    std::uint8_t ultrasoundRight = 0;
    std::uint8_t ultrasoundCentre = 0;
    std::uint8_t ultrasoundLeft = 0;
};

// What the robot does with each command, and the bytes it answers with.
class Robot {
public:
    explicit Robot(FileStore files) : files_(std::move(files)) {}

    // The reply to send; empty when the robot stays quiet.
    Bytes answer(const ParsedCommand& command);

    bool videoRunning() const { return videoRunning_; }
    Bytes nextVideoRow() { return camera_.nextRow(); }
    Camera& camera() { return camera_; }
    FileStore& files() { return files_; }

    // The readings as the robot reports them on its own; all three are its reply to the sensor poll.
    Bytes readings(ControlCommand::Reading which) const;

    SensorValues sensors;
    int greetingLength = 2;

private:
    Bytes greeting() const;

    FileStore files_;
    Camera camera_;
    bool videoRunning_ = false;
};
