/*
 * Fills the table of point ranges from an XML text through the parser's callbacks. The Main
 * element sizes the table, and the numbered elements then fill it in order. An element whose
 * number is not the next one expected is skipped.
 */
#include "net/models/RankRangeModel.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace {

constexpr std::string_view kMainElement = "Main";

/// Reads the number on the rest of the key's line. False, with nothing changed, when the key is not there.
template <class Number>
bool readValue(std::string_view lines, std::string_view key, Number& value) {
    const std::size_t at = lines.find(key);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = lines.substr(at + key.size());
    // With no newline after the key, find gives npos and the value runs to the end of the text.
    value = engine::leadingNumber<Number>(rest.substr(0, rest.find('\n')));
    return true;
}

}  // namespace

void RankRangeModel::setRankRangeData(std::string_view xml) {
    m_ranges.clear();
    m_element.clear();
    m_nextRange = 0;
    engine::SaxParser(*this).parse(xml);
}

void RankRangeModel::startElement(void*, const char* name, const char**) {
    m_element = name;
}

void RankRangeModel::endElement(void*, const char* name) {
    if (name == kMainElement) m_nextRange = 0;
    // After Ranged0 closes, Ranged1 is expected.
    if (name == nextRangeElement()) ++m_nextRange;
    // Text between elements then belongs to no element and is ignored.
    m_element.clear();
}

void RankRangeModel::textHandler(void*, const char* text, int length) {
    const std::string_view lines(text, length);
    if (m_element == kMainElement) {
        int count = 0;
        // A count of -5 gives no ranges, and 5000 gives 1000.
        if (readValue(lines, "RangeNum=", count)) m_ranges.assign(std::clamp(count, 0, kMaxRanges), {});
    } else if (m_element == nextRangeElement() && m_nextRange < m_ranges.size()) {
        Range& range = m_ranges[m_nextRange];
        readValue(lines, "Low=", range.low);
        readValue(lines, "High=", range.high);
        readValue(lines, "Num=", range.players);
    }
}
