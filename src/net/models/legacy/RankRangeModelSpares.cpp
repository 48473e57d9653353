#include <charconv>
#include <cmath>

#include "net/models/RankRangeModel.h"

namespace {

/// With two decimals, and a point before them in every locale.
std::string percentText(double share) {
    const double percent = std::floor(share * 10'000 + 0.5) / 100;
    char digits[64];  // enough for any share that 64-bit points and 32-bit counts can give
    char* end = std::to_chars(digits, digits + sizeof digits, percent, std::chars_format::fixed, 2).ptr;
    return std::string(digits, end) + '%';
}

}  // namespace

// In floating point throughout, since the server's numbers may be of any size.
std::string RankRangeModel::getRankRange(int64_t points) const {
    if (m_ranges.empty()) return "0%";

    const Range* mine = &m_ranges.front();
    double below = 0;
    double total = 0;
    for (const Range& range : m_ranges) {
        if (range.low < points && points <= range.high) {
            mine = &range;
            below = total;
        }
        total += range.players;
    }

    const double low = static_cast<double>(mine->low);
    const double width = static_cast<double>(mine->high) - low;
    if (width > 0) below += std::trunc((static_cast<double>(points) - low) / width * mine->players);
    return percentText(total > 0 ? below / total : 0);
}
