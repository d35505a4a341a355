/*
 * Turns the command line into Options, then checks the result against the file system. Each word
 * is matched against the known option names; options that take values consume them by moving the
 * shared index i. After the loop, the required dir and port are checked, and any folder that was
 * named must exist. The first problem stops parsing and leaves a reason in error.
 */
#include "Options.h"

#include <sys/stat.h>

namespace {

// stat follows symlinks, so a link to a folder counts; a missing path gives false.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Takes count byte values after argv[i], moving i past them.
bool takeBytes(int argc, char** argv, int& i, int count, std::uint8_t* const* targets) {
    // Needs count more words after argv[i]. For example, argc 4, i 2 and count 2 leave only
    // argv[3], so 4 >= 4 fails.
    if (i + count >= argc) return false;
    for (int k = 0; k < count; ++k) {
        int value = 0;
        // A bad value here leaves earlier targets already written, but parseOptions then fails
        // anyway.
        if (!parseNumber(argv[i + 1 + k], 0, 255, value)) return false;
        *targets[k] = static_cast<std::uint8_t>(value);
    }
    // i ends on the last value consumed; the caller's ++i steps past it.
    i += count;
    return true;
}

} // namespace

const char* usage() {
    return "usage: orvek-sim --dir DIR --port N [--files FOLDER] [--greet K] [--temp T] [--batt L M]"
           " [--us R C L] [--silent] [--clock-us] [--controllo FILE] [--log-rows]";
}

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // A value option given as the last word fails the hasValue check and falls through to the
        // final else, which reports it.
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (name == "--dir" && hasValue) {
            options.dir = argv[++i];
        } else if (name == "--files" && hasValue) {
            options.files = argv[++i];
        } else if (name == "--port" && hasValue) {
            // The lowest port allowed is 1, so port 0 after the loop can only mean --port was
            // never given.
            ok = parseNumber(argv[++i], 1, 255, options.port);
        } else if (name == "--greet" && hasValue) {
            ok = parseNumber(argv[++i], 0, 255, options.greetingLength);
        } else if (name == "--temp") {
            std::uint8_t* targets[] = {&options.sensors.temperature};
            ok = takeBytes(argc, argv, i, 1, targets);
        } else if (name == "--batt") {
            std::uint8_t* targets[] = {&options.sensors.logicBattery, &options.sensors.motorBattery};
            ok = takeBytes(argc, argv, i, 2, targets);
        } else if (name == "--us") {
            SensorValues& s = options.sensors;
            std::uint8_t* targets[] = {&s.ultrasoundRight, &s.ultrasoundCentre, &s.ultrasoundLeft};
            ok = takeBytes(argc, argv, i, 3, targets);
        } else if (name == "--silent") {
            options.silent = true;
        } else if (name == "--clock-us") {
            options.clockMicroseconds = true;
        } else if (name == "--controllo" && hasValue) {
            options.controlPipe = argv[++i];
            // An empty file name is refused here, because an empty controlPipe means no pipe.
            ok = !options.controlPipe.empty();
        } else if (name == "--log-rows") {
            options.logRows = true;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "bad or incomplete option " + name;
            return false;
        }
    }
    if (options.dir.empty() || options.port == 0) {
        error = "--dir and --port are required";
        return false;
    }
    if (!isFolder(options.dir)) {
        error = "no such folder: " + options.dir;
        return false;
    }
    // --files is optional; it is only checked when it was given.
    if (!options.files.empty() && !isFolder(options.files)) {
        error = "no such folder: " + options.files;
        return false;
    }
    return true;
}
