#include "Camera.h"

namespace {

constexpr std::uint8_t RigaVideo = 0x0D;
constexpr int BarWidth = 10;
constexpr unsigned StepPerFrame = 2;

// RGB565, sent high byte first: white, yellow, cyan, green, magenta, red, blue, black.
constexpr std::uint16_t Bars[] = {0xFFFF, 0xFFE0, 0x07FF, 0x07E0, 0xF81F, 0xF800, 0x001F, 0x0000};

} // namespace

std::uint16_t Camera::pixel(int column, int row) const {
    // Later patches lie on top, so look from the last one back.
    for (auto patch = current_.patches.rbegin(); patch != current_.patches.rend(); ++patch) {
        const int x = column - patch->column;
        const int y = row - patch->row;
        if (x >= 0 && x < patch->width && y >= 0 && y < patch->height)
            return patch->pixels[static_cast<std::size_t>(y * patch->width + x)];
    }
    if (!current_.bars) return current_.background;
    // The bars move 2 columns to the right every frame.
    const unsigned c = static_cast<unsigned>(column - 1);
    const unsigned shift = (frame_ * StepPerFrame) % Columns;
    return Bars[((c + Columns - shift) / BarWidth) % 8];
}

Bytes Camera::nextRow() {
    if (row_ == 0) current_ = pending_;
    Bytes bytes = {RigaVideo};
    for (int column = 1; column <= Columns; ++column) {
        const std::uint16_t colour = pixel(column, static_cast<int>(row_) + 1);
        bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
        bytes.push_back(static_cast<std::uint8_t>(colour & 0xFF));
    }
    if (++row_ == Rows) {
        row_ = 0;
        ++frame_;
    }
    return bytes;
}
