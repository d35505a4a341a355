/*
 * Produces the camera's test picture one RigaVideo row at a time. The frame and row counters
 * decide the bar offset and advance after each row.
 */
#include "TestPattern.h"

namespace {

constexpr std::uint8_t RigaVideo = 0x0D;
constexpr unsigned Columns = 80;
constexpr unsigned Rows = 60;
constexpr unsigned BarWidth = 10;
constexpr unsigned StepPerFrame = 2;

// RGB565, sent high byte first: white, yellow, cyan, green, magenta, red, blue, black.
constexpr std::uint16_t Bars[] = {0xFFFF, 0xFFE0, 0x07FF, 0x07E0, 0xF81F, 0xF800, 0x001F, 0x0000};

} // namespace

Bytes TestPattern::nextRow() {
    Bytes row = {RigaVideo};
    // The offset grows by 2 columns each frame. In frame 4 it is 8, so column 8 maps to (8 + 80 -
    // 8) / 10 = bar 0, white.
    const unsigned shift = (frame_ * StepPerFrame) % Columns;
    for (unsigned column = 0; column < Columns; ++column) {
        const std::uint16_t colour = Bars[((column + Columns - shift) / BarWidth) % 8];
        row.push_back(static_cast<std::uint8_t>(colour >> 8));
        row.push_back(static_cast<std::uint8_t>(colour & 0xFF));
    }
    // The frame moves on only after all 60 rows, so a frame never mixes two offsets.
    if (++row_ == Rows) {
        row_ = 0;
        ++frame_;
    }
    return row;
}
