/*
 * Checks how chat messages are measured, split into lines and shown when codes such as /wx stand
 * for face pictures. A split works with the font size and line width in pixels and counts a face
 * by its picture's width. Its text-only choice outlasts the call: later measuring and showing
 * follow the last split, so the order of calls matters.
 */
#include "util/text/ChatStringAnalyze.h"

#include <numeric>

#include "engine/widgets/Text.h"
#include "support/EngineTest.h"
#include "util/text/Faces.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

constexpr int kHan = 28;  // the font size, and so the width of a Han character
constexpr int kFace = 46;

Lines linesOf(std::string_view message, int lineWidth, bool textOnly = false) {
    return ChatStringAnalyze::ChatStringAnalyzeMsg(message, kHan, lineWidth, textOnly);
}

int widthOf(std::string_view text) {
    return ChatStringAnalyze::getUTF8StringWidth(text, kHan, "sans");
}

using ChatStringAnalyzeTest = EngineTest;

TEST(FacesTest, EveryCodeIsFoundAndNamesItsPicture) {
    ASSERT_EQ(std::size(FACE_TABLE), 54);
    // The added x shows that a code is found at the start of a longer text. getFaceImage() is
    // stricter and wants the code alone, so /ohh has no picture although it starts with /oh.
    for (int id = 0; id < 54; ++id) EXPECT_EQ(getFaceID(std::string(FACE_TABLE[id]) + "x"), id);
    EXPECT_EQ(getFaceID("/shuai"), 36);
    for (const char* text : {"", "/", "/sh", " /wx"}) EXPECT_EQ(getFaceID(text), kNoFace) << text;

    EXPECT_EQ(getFaceImage("/shui"), "xitong_09.png");
    EXPECT_EQ(getFaceImage("/oh"), "xitong_54.png");
    EXPECT_EQ(getFaceImage("/ohh"), "");

    EXPECT_TRUE(ChatStringAnalyze::isFaceInString("1/2//oh"));
    EXPECT_FALSE(ChatStringAnalyze::isFaceInString("1/2/"));
}

TEST_F(ChatStringAnalyzeTest, AMessageIsSplitIntoLines) {
    const struct {
        const char* message;
        int lineWidth;
        // A message that fits is returned untouched, line breaks included. Otherwise breaks end a
        // line and are dropped along with empty lines, a last line that is exactly full is
        // followed by an empty one, and text from a broken character onwards is lost. With one
        // pixel less than the 28 + 46 = 74 needed, a face moves to the next line.
        Lines lines;
    } cases[] = {
        {"", 100, {""}},
        {"一二三", 3 * kHan, {"一二三"}},
        {"一\r\n二", 320, {"一\r\n二"}},
        {"一二三四五六七", 3 * kHan, {"一二三", "四五六", "七"}},
        {"一二三四五六", 3 * kHan, {"一二三", "四五六", ""}},
        {"\n一\r\n\n二\n三四五六", 3 * kHan, {"一", "二", "三四五", "六"}},
        {"一二𠮷四", 3 * kHan, {"一二𠮷", "四"}},
        {"一/fendou/wx二", kHan + kFace, {"一/fendou", "/wx二", ""}},
        {"一/fendou", kHan + kFace - 1, {"一", "/fendou"}},
        {"一二三四\xE4\xBA五", 3 * kHan, {"一二三", "四"}},
        {"/wx/pz/一", 1, {"/wx", "/pz/", "一", ""}},
    };
    for (const auto& [message, lineWidth, lines] : cases) EXPECT_EQ(linesOf(message, lineWidth), lines);
}

TEST_F(ChatStringAnalyzeTest, NoLineWidthLosesAnythingOrLoops) {
    const std::string message = "好/qiang//wx a/b 😀打得/fendou/";
    for (int lineWidth = -1; lineWidth < 200; ++lineWidth) {
        const Lines lines = linesOf(message, lineWidth);
        // The message holds no line breaks or broken characters, which splitting would drop, so
        // the joined lines must equal it even at widths of zero or less.
        ASSERT_EQ(std::accumulate(lines.begin(), lines.end(), std::string()), message) << lineWidth;
    }
}

TEST_F(ChatStringAnalyzeTest, FacesAreMeasuredAndShownUnlessTheLastSplitWasForTextOnly) {
    addPicture("xitong_01.png", Bitmap(kFace, kFace));
    RichText* line = add<RichText>();
    const char* text = "/wx好/wx/wx牌";

    // Two characters and three faces make 2 * 28 + 3 * 46 = 194.
    EXPECT_EQ(widthOf(text), 2 * kHan + 3 * kFace);
    EXPECT_GT(widthOf("//wx"), kFace);
    ChatStringAnalyze::showStringLine(line, text, {});
    EXPECT_EQ(line->getString(), "好牌");
    EXPECT_EQ(line->getContentSize().width, 2 * kHan + 3 * kFace);

    // Without faces only the 2 * 28 = 56 pixels of text count, which fit into 84, and the codes
    // stay in the line.
    EXPECT_THAT(linesOf(text, 3 * kHan, true), ElementsAre(text));
    EXPECT_EQ(widthOf(text), 2 * kHan);
    ChatStringAnalyze::showStringLine(line, text, {});
    EXPECT_EQ(line->getContentSize().width, 2 * kHan);
}

TEST_F(ChatStringAnalyzeTest, GbkIsMeasuredAtAnySizeAndWithALoneLeadByte) {
    for (const int size : {kHan, 127, 128, 300}) {
        const int loneLead = ChatStringAnalyze::getGBKStringWidth("\xB0", size);
        const int letter = ChatStringAnalyze::getCharWidth("i", size);
        // A Han character is four pixels narrower than the font size and the full stop as wide as
        // it: at 28 they give 2 * 24 + 28 = 76, to which the letters and the lone byte are added.
        const int han = size - 4, fullStop = size;
        EXPECT_EQ(ChatStringAnalyze::getGBKStringWidth("\xB0\xA1i\xA1\xA3\xC5\xC6i\xB0", size),
                  2 * han + 2 * letter + fullStop + loneLead);
    }
    EXPECT_EQ(ChatStringAnalyze::getGBKCharWidth("i", -1), -1);
}

}  // namespace
