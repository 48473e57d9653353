/*
 * Checks how texts are measured, cut, converted and split. Widths are compared with those of a
 * real label, and most limits are multiples of kHan, so the number of Han characters that fit can
 * be read off directly. Several cases end in broken bytes, where the text is expected to stop.
 */
#include "util/text/StringHelper.h"

#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHan = 20;  // the font size, and so the width of a Han character

using StringHelperTest = EngineTest;

TEST_F(StringHelperTest, AWidthIsThatOfTheLabelInEveryEncoding) {
    const float shown = add<Text>("啊Wi", TextStyle{{"bold", kHan}})->getContentSize().width;
    // The two Latin letters must add to the width of the Han character.
    EXPECT_GT(shown, kHan);
    EXPECT_EQ(StringHelper::getStringWidth_UTF8("啊Wi", kHan, "bold"), shown);
    EXPECT_EQ(StringHelper::getStringWidth_UTF16(u"啊Wi", kHan, "bold"), shown);
    EXPECT_EQ(StringHelper::getStringWidth_GB2312("\xB0\xA1Wi", kHan, "bold"), shown);
    EXPECT_EQ(StringHelper::getStringWidth_UTF8("", kHan, "bold"), 0);
}

TEST_F(StringHelperTest, ATextIsCutAtTheFirstCharacterThatDoesNotFit) {
    // At 80 all four characters fit, at 79 three do. The mark is not counted: at 40 two characters
    // fill the width and it still follows. A text of one character stays whole even at width 1.
    const struct {
        const char* text;
        int maxWidth;
        const char* fitted;
    } cases[] = {
        {"朵朵桥牌", 4 * kHan, "朵朵桥牌"},
        {"朵朵桥牌", 4 * kHan - 1, "朵朵桥~"},
        {"朵朵桥牌", 2 * kHan, "朵朵~"},
        {"朵朵桥牌", -1, "~"},
        {"朵", 1, "朵"},
        {"朵𠮷朵", 2 * kHan, "朵𠮷~"},
        {"朵朵\xE6\xA1牌牌牌", 3 * kHan, "朵朵"},
    };
    for (const auto& [text, maxWidth, fitted] : cases) {
        EXPECT_EQ(StringHelper::strWidthFix_UTF8(text, maxWidth, "~", kHan, "sans"), fitted) << maxWidth;
    }
}

TEST_F(StringHelperTest, ANameLosesItsForeignCharactersBeforeItIsCutForItsLabel) {
    const Text* label = add<Text>("", TextStyle{{"sans", kHan}});
    // Without a label nothing is cut, whatever the number; foreign characters still go.
    EXPECT_EQ(StringHelper::clipStringByHanziNumber("A😀桥牌", nullptr, 1), "A桥牌");
    EXPECT_EQ(StringHelper::clipStringByHanziNumber("é。Жあ★한", nullptr, 1), "é。");
    EXPECT_EQ(StringHelper::clipStringByHanziNumber("一😀二😀三", label, 3), "一二三");
    EXPECT_EQ(StringHelper::clipStringByHanziNumber("一二三四", label, 3), "一二三...");
    // Six letters pass a limit of 3, so the limit is not a count of characters.
    EXPECT_EQ(StringHelper::clipStringByHanziNumber("little", label, 3), "little");
}

TEST_F(StringHelperTest, ConversionStopsAtBrokenUtf8) {
    // A stray continuation byte, a cut sequence, an overlong form, a surrogate, a value above
    // U+10FFFF and an impossible lead byte.
    for (const char* broken : {"\x80", "\xE5\x95", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFFz"}) {
        EXPECT_EQ(StringHelper::UTF8ToUTF16(std::string("啊😀") + broken), u"啊😀");
    }
}

TEST_F(StringHelperTest, TextsAreSplit) {
    EXPECT_THAT(StringHelper::StringToVersion("1.0.12.1"), ElementsAre("1", "0", "12", "1"));
    EXPECT_THAT(StringHelper::StringToVersion(".1..2."), ElementsAre("1", "2"));
    EXPECT_THAT(StringHelper::StringToVersion(""), IsEmpty());

    EXPECT_THAT(StringHelper::split("a,b,", ","), ElementsAre("a", "b"));
    // At an empty part the rest stays in one piece, separator included.
    EXPECT_THAT(StringHelper::split("a,,b,c", ","), ElementsAre("a", ",b,c"));
    EXPECT_THAT(StringHelper::split("a", ""), ElementsAre("a"));
}

TEST_F(StringHelperTest, ANickNameIsCutByCountingAndNeverInsideACharacter) {
    EXPECT_EQ(StringHelper::trunceNickName("aé桥\xFF牌", 4), "aé桥");
    // A Han character counts as two: "ab桥" makes 4 and another would make 6, over the limit of 5.
    // The dots are not counted.
    EXPECT_EQ(StringHelper::trunceNickName("ab桥牌", 5), "ab桥...");
    EXPECT_EQ(StringHelper::trunceNickName("a😀", 3), "a...");
}

TEST_F(StringHelperTest, GbkTextIsCutBetweenCharacters) {
    const std::string ah = "\xB0\xA1";
    const auto fit = [&](const std::string& gbk, int maxWidth, bool byBytes) {
        return StringHelper::strWidthFix_GB2312_UTF8(gbk, maxWidth, "\xA1\xA3", kHan, "sans", byBytes);
    };
    EXPECT_EQ(fit(ah + ah + ah, 6, true), "啊啊啊");
    EXPECT_EQ(fit(ah + ah + ah, 5, true), "啊啊。");
    // By width the mark is counted: one character and the mark fill the 40.
    EXPECT_EQ(fit(ah + ah + ah, 2 * kHan, false), "啊。");
    EXPECT_EQ(fit(ah + "\xB0", 2, true), "啊。");
}

}  // namespace
