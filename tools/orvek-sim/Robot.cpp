/*
 * Maps each parsed command to the robot's reply bytes, and keeps the state those replies depend
 * on. Sensor values and the greeting length are public and set from outside. Video start and stop
 * switch the camera, and the file commands are passed to the FileStore with bytes taken from the
 * command.
 */
#include "Robot.h"

namespace {

// Types the program drops unread, so these count only as "the robot said something".
constexpr std::uint8_t GreetingBytes[] = {0x4F, 0x4B};
constexpr std::uint8_t Acknowledge = 0x06;

constexpr std::uint8_t MessaggioTemperatura = 0x1F;
constexpr std::uint8_t MessaggioBatterie = 0x20;
constexpr std::uint8_t MessaggioUltrasuoni = 0x21;

} // namespace

Bytes Robot::greeting() const {
    Bytes bytes;
    for (int i = 0; i < greetingLength; ++i)
        bytes.push_back(GreetingBytes[i % 2]);
    return bytes;
}

Bytes Robot::readings(ControlCommand::Reading which) const {
    const SensorValues& s = sensors;
    // All readings come in the fixed order temperature, batteries, ultrasound. With the defaults
    // that is 1F 17 20 C8 96 21 00 00 00.
    const bool all = which == ControlCommand::AllReadings;
    Bytes reply;
    if (all || which == ControlCommand::TemperatureReading)
        reply.insert(reply.end(), {MessaggioTemperatura, s.temperature});
    if (all || which == ControlCommand::BatteriesReading)
        reply.insert(reply.end(), {MessaggioBatterie, s.logicBattery, s.motorBattery});
    if (all || which == ControlCommand::UltrasoundReading)
        reply.insert(reply.end(),
                     {MessaggioUltrasuoni, s.ultrasoundRight, s.ultrasoundCentre, s.ultrasoundLeft});
    return reply;
}

Bytes Robot::answer(const ParsedCommand& command) {
    const Bytes& b = command.bytes;
    switch (command.kind) {
    case Command::Retry:
    case Command::Hello:
        return greeting();
    case Command::Goodbye:
    case Command::WatchdogFirst:
        return {};
    case Command::WatchdogAnswer:
    case Command::VideoSetup:
    case Command::Action:
        return {Acknowledge};
    case Command::VideoStart:
        // The camera restarts before rows are flagged as running.
        camera_.restart();
        videoRunning_ = true;
        return {Acknowledge};
    case Command::VideoStop:
        videoRunning_ = false;
        return {};
    case Command::SensorPoll:
        return readings(ControlCommand::AllReadings);
    case Command::Open:
        // The name is every byte from index 3 to the end of the command.
        return files_.open(b[1], std::string(b.begin() + 3, b.end()));
    case Command::Close:
        files_.close(b[1]);
        return {};
    case Command::Read:
        return files_.read(b[1]);
    case Command::NextEntry:
        return files_.nextEntry(b[1]);
    }
    return {};
}
