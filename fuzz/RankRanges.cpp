// The rank ranges that the game server sends. An input is their text.

#include <charconv>
#include <cmath>
#include <limits>

#include "Fuzz.h"
#include "net/models/RankRangeModel.h"

namespace {

void checkShare(const std::string& text) {
    check(text.ends_with('%'), "a share ends with a percent sign");
    double percent = 0;
    // The end leaves out the percent sign, so "12.5%" must parse up to just after the 5. Empty
    // text has already failed the check above, which keeps size() - 1 from wrapping. from_chars
    // also accepts "inf" and "nan", hence isfinite.
    const char* end = text.data() + text.size() - 1;
    const auto [stop, error] = std::from_chars(text.data(), end, percent);
    check(error == std::errc() && stop == end && std::isfinite(percent), "a share is a number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    RankRangeModel& model = *RankRangeModel::Get();
    model.setRankRangeData(FuzzInput(data, size).rest());
    using Limits = std::numeric_limits<int64_t>;
    for (const int64_t points :
         {Limits::min(), int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{1500}, Limits::max()})
        checkShare(model.getRankRange(points));
    return 0;
}
