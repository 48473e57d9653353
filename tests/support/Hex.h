#pragma once

#include <string>
#include <vector>

/// The bytes that the hexadecimal digits stand for. Blanks between them are ignored.
inline std::vector<char> fromHex(std::string digits) {
    std::erase(digits, ' ');
    std::vector<char> bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}
