/*
 * Converts 8-bit colours to RGB565 and loads small binary PPM pictures into a Patch. The file is
 * read whole, up to a size cap. The header is parsed as four parts: the magic, then width, height
 * and maximum, each via readHeaderNumber sharing one position. The pixels are then converted in
 * order.
 */
#include "Ppm.h"

#include <cctype>
#include <fstream>

namespace {

// Header numbers are separated by blanks, and a '#' starts a comment up to the end of its line.
bool readHeaderNumber(const std::string& data, std::size_t& at, int& value) {
    // Blanks and '#' comments are skipped alternately until a digit or other character shows, e.g.
    // "  # note\n 80".
    for (;;) {
        while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at])))
            ++at;
        if (at < data.size() && data[at] == '#') {
            while (at < data.size() && data[at] != '\n')
                ++at;
            continue;
        }
        break;
    }
    const std::size_t start = at;
    // At most six digits are taken, which keeps std::stoi well inside int.
    while (at < data.size() && std::isdigit(static_cast<unsigned char>(data[at])) && at - start < 6)
        ++at;
    if (at == start) return false;
    value = std::stoi(data.substr(start, at - start));
    return true;
}

std::uint16_t scaled(std::uint8_t value, int steps) {
    // This rounds to the nearest step. For example, 131 with 31 steps gives (4061 + 127) / 255 =
    // 16, and 255 gives exactly 31.
    return static_cast<std::uint16_t>((value * steps + 127) / 255);
}

} // namespace

std::uint16_t toRgb565(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Red goes in bits 15 to 11, green in 10 to 5 and blue in 4 to 0. For example, (255, 0, 0)
    // gives 31 << 11 = 0xF800.
    return static_cast<std::uint16_t>(scaled(red, 31) << 11 | scaled(green, 63) << 5 | scaled(blue, 31));
}

bool loadPpm(const std::string& path, Patch& patch, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    // The largest picture that fits the frame, header included, is well under this.
    constexpr std::size_t MaxSize = 64 * 1024;
    std::string data;
    // Asking for one byte more than MaxSize tells a file that is too big apart from one of exactly
    // MaxSize.
    data.resize(MaxSize + 1);
    file.read(&data[0], static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(file.gcount()));
    if (data.size() > MaxSize) {
        error = "too big to be a camera picture: " + path;
        return false;
    }
    std::size_t at = 2;
    int width = 0, height = 0, maximum = 0;
    if (data.compare(0, 2, "P6") != 0 || !readHeaderNumber(data, at, width) ||
        !readHeaderNumber(data, at, height) || !readHeaderNumber(data, at, maximum) || at >= data.size() ||
        !std::isspace(static_cast<unsigned char>(data[at]))) {
        error = "not a binary PPM (P6): " + path;
        return false;
    }
    ++at; // the one blank before the pixels
    // A maximum of 255 means every sample is one byte, three per pixel.
    if (width < 1 || width > Camera::Columns || height < 1 || height > Camera::Rows || maximum != 255) {
        error = "need 1..80 x 1..60 pixels with 255 as the largest value: " + path;
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(width * height);
    if (data.size() - at < count * 3) {
        error = "pixels missing: " + path;
        return false;
    }
    // patch is only changed past this point, so a failed load leaves it as it was.
    patch.width = width;
    patch.height = height;
    patch.pixels.clear();
    for (std::size_t i = 0; i < count; ++i, at += 3) {
        patch.pixels.push_back(toRgb565(static_cast<std::uint8_t>(data[at]),
                                        static_cast<std::uint8_t>(data[at + 1]),
                                        static_cast<std::uint8_t>(data[at + 2])));
    }
    return true;
}
