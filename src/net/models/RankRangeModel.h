#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/SaxParser.h"
#include "net/models/Model.h"

/// How many players have how many points. The game server sends it as "RankRanged.ini", an XML text whose
/// elements hold lines: <Main> has "RangeNum=", and <Ranged0> onwards have "Low=", "High=" and "Num=".
class RankRangeModel : public Model<RankRangeModel>, private engine::SaxDelegate {
public:
    /// Ranges beyond these are ignored.
    static constexpr int kMaxRanges = 1000;

    /// Replaces the ranges with what can be read of the text.
    void setRankRangeData(std::string_view xml);
    /// The share of the players who have fewer points, such as "12.34%"; "0%" with no ranges.
    std::string getRankRange(int64_t points) const;

private:
    /// The players with more points than `low`, up to `high`.
    struct Range {
        int64_t low = 0;
        int64_t high = 0;
        int players = 0;
    };

    void startElement(void* parser, const char* name, const char** attributes) override;
    void endElement(void* parser, const char* name) override;
    void textHandler(void* parser, const char* text, int length) override;
    std::string nextRangeElement() const { return "Ranged" + std::to_string(m_nextRange); }

    std::vector<Range> m_ranges;
    std::string m_element;
    std::size_t m_nextRange = 0;
};
