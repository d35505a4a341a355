#pragma once

#include "Bytes.h"

#include <cstdint>
#include <vector>

// A block of pixels laid over the background, at 1-based column and row as the program numbers its frame.
struct Patch {
    int column = 1;
    int row = 1;
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> pixels; // RGB565, width x height, row by row
};

// What the camera sees: the moving colour bars or a plain colour, with patches on top (later ones above).
struct Scene {
    bool bars = true;
    std::uint16_t background = 0; // RGB565, when not bars
    std::vector<Patch> patches;
};

// The camera's rows: a frame is 60 rows of 80 pixels, each row one RigaVideo message.
// A new scene takes effect at the next frame's first row, so no frame is half old, half new.
class Camera {
public:
    static constexpr int Columns = 80;
    static constexpr int Rows = 60;

    void restart() { frame_ = row_ = 0; }
    // The scene of the frames that begin from now on.
    Scene& nextScene() { return pending_; }
    Bytes nextRow();

private:
    std::uint16_t pixel(int column, int row) const; // 1-based

    Scene pending_;
    Scene current_;
    unsigned frame_ = 0;
    unsigned row_ = 0;
};
