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
