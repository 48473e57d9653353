/*
 * Checks that leadingNumber() skips white space, reads an optional sign and decimal digits, gives
 * 0 where there are none, and stops at the nearest limit of the type when the value is out of
 * range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Numbers.h"

using engine::leadingNumber;

TEST(Numbers, TheLeadingNumberIsWhatPrecedesTheRestAndNeverOverflows) {
    const std::pair<std::string_view, int> cases[] = {
        {"42", 42},
        {" \t\n-7 apples", -7},
        {"+5.9", 5},
        {"010", 10},
        {"0x1F", 0},
        {"", 0},
        {"  ", 0},
        {"x1", 0},
        {"- 1", 0},
        {"+-1", 0},
        {"++1", 0},
        {"2147483648", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(leadingNumber<int>(text), number) << text;

    EXPECT_EQ(leadingNumber<uint32_t>("4000000000"), 4'000'000'000u);
    EXPECT_EQ(leadingNumber<uint32_t>("-1"), 0u);
    // Nothing beyond the end of the view may be read.
    EXPECT_EQ(leadingNumber<int>(std::string_view("1234", 2)), 12);
}
