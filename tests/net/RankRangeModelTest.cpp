/*
 * Feeds RankRangeModel small rank documents and checks the percentage it gives for a number of
 * points, first for sensible ranges and then for numbers that are missing, negative or too large.
 */
#include <gtest/gtest.h>

#include "net/models/RankRangeModel.h"

namespace {

struct Range {
    std::string low, high, players;
};

std::string document(const std::string& count, const std::vector<Range>& ranges) {
    // The Num in Note lies outside the ranges and must not be taken for a number of players.
    std::string xml = "<Rank>\n<Main>\nRangeNum=" + count + "\n</Main>\n<Note>Num=9\n</Note>\n";
    int index = 0;
    for (const auto& [low, high, players] : ranges) {
        // Ends with the bracket and line break, so one string closes both the opening and the
        // closing tag.
        const std::string tag = "Ranged" + std::to_string(index++) + ">\n";
        xml += "<" + tag + "Low=" + low + "\nHigh=" + high + "\nNum=" + players + "\n</" + tag;
    }
    return xml + "</Rank>";
}

}  // namespace

TEST(RankRangeModel, GivesTheShareOfThePlayersWithFewerPoints) {
    RankRangeModel model;
    // 300 players in all. 50 points are halfway through the first range: 100 of 300, or 33.33%.
    // 3,000,000,100 are halfway through the second: 200 + 50 = 250, or 83.33%.
    model.setRankRangeData(document("2", {{"0", "100", "200"}, {"100", "6000000100", "100"}}));

    const std::pair<int64_t, std::string> cases[] = {
        {0, "0.00%"},
        {50, "33.33%"},
        {100, "66.67%"},
        {101, "66.67%"},
        {3'000'000'100, "83.33%"},
        {6'000'000'100, "100.00%"},
    };
    for (const auto& [points, share] : cases) EXPECT_EQ(model.getRankRange(points), share) << points;

    model.setRankRangeData("not XML");
    // The failed load also drops the earlier ranges. "0%" without decimals is the answer when
    // there are none, unlike a computed "0.00%".
    EXPECT_EQ(model.getRankRange(50), "0%");
}

TEST(RankRangeModel, SurvivesAnyNumbers) {
    const std::string huge = "99999999999999999999";
    const Range plain = {"0", "100", "10"};
    // A count above the ranges present uses those there are, and a count of 1 ignores the rest. A
    // range without width or without players must not lead to a division by zero. In the last case
    // 50 lies in the middle of the first of two equally full ranges: half of one half is 25%.
    const std::pair<std::string, std::string> cases[] = {
        {document("-1", {plain}), "0%"},
        {document("", {plain}), "0%"},
        {document(huge, {plain}), "50.00%"},
        {document("1", {plain, plain, plain}), "50.00%"},
        {document("1", {{"7", "7", "10"}}), "0.00%"},
        {document("1", {{"0", "100", "0"}}), "0.00%"},
        {document("2", {{"-" + huge, huge, huge}, {"0", "0", huge}}), "25.00%"},
    };
    for (const auto& [xml, share] : cases) {
        RankRangeModel model;
        model.setRankRangeData(xml);
        EXPECT_EQ(model.getRankRange(50), share) << xml;
        for (const int64_t points : {INT64_MIN, INT64_MAX})
            EXPECT_TRUE(model.getRankRange(points).ends_with('%'));
    }
}
