#include <algorithm>

#include "util/Utils.h"

void Utils::splitString(std::vector<std::string>& out, std::string_view text, const char* delimiters) {
    if (!delimiters) return;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> Utils::splitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}
