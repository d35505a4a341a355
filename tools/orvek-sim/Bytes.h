#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// "03 01 01": the form of every rx/tx log line and of the "send" control command.
std::string toHex(const std::uint8_t* data, std::size_t size);
std::string toHex(const Bytes& bytes);

// Tokens of one or two hex digits separated by blanks; false on anything else or on no token at all.
bool parseHexBytes(const std::string& text, Bytes& out);

// A whole decimal number within [min, max]; false on anything else.
bool parseNumber(const std::string& text, long min, long max, int& out);
