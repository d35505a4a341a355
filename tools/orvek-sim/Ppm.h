#pragma once

#include "Camera.h"

#include <string>

// 8-bit RGB to the camera's RGB565, each channel to the nearest step, so a colour the program decoded
// from RGB565 comes back to the same RGB565.
std::uint16_t toRgb565(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Reads a binary PPM ("P6", as QImage saves it) of at most 80 x 60 pixels into patch's size and pixels.
// False with a readable reason in error otherwise.
bool loadPpm(const std::string& path, Patch& patch, std::string& error);
