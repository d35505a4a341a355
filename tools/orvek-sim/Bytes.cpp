/*
 * Converts between byte buffers and the spaced upper-case hex text of the log and the send
 * command, and checks decimal control arguments against a range.
 */
#include "Bytes.h"

#include <cctype>
#include <sstream>

std::string toHex(const std::uint8_t* data, std::size_t size) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(size * 3);
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0) text += ' ';
        // High nibble first: 0x3A gives '3' then 'A'. Each byte takes two characters plus a
        // separating blank, which the size * 3 reserve covers.
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0F];
    }
    return text;
}

std::string toHex(const Bytes& bytes) {
    return toHex(bytes.data(), bytes.size());
}

bool parseHexBytes(const std::string& text, Bytes& out) {
    std::istringstream tokens(text);
    Bytes parsed;
    std::string token;
    while (tokens >> token) {
        // A one-digit token such as "7" is taken as 0x07, but three digits would not fit a byte.
        if (token.size() > 2) return false;
        for (char c : token) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        }
        parsed.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
    }
    if (parsed.empty()) return false;
    // Assigned only after every token passed, so a rejected line leaves out as it was.
    out = parsed;
    return true;
}

bool parseNumber(const std::string& text, long min, long max, int& out) {
    // Nine digits at most keeps stol inside long's range, and the digit check below refuses signs.
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    const long value = std::stol(text);
    if (value < min || value > max) return false;
    out = static_cast<int>(value);
    return true;
}
