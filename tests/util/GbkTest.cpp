/*
 * Checks the conversions between GBK, UTF-8 and UTF-16, first as free functions and then through
 * the G_CodeConverter singleton. Round trips and hand-picked bytes cover unassigned codes and lone
 * lead bytes. The last test swaps the code table for one loaded from a file.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "util/text/RawText.h"
#include "util/text/legacy/GbkConversions.h"

namespace {

TEST(GbkTest, TwoByteCharactersBecomeUtf8AndOtherBytesStay) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xB0\xA1", "啊"},
        {"\xA1\xA4", "\xC2\xB7"},
        {"AB", "AB"},
        {"\x81\x40z", "丂z"},
        {"\xB0\xA1\xB0", "啊\xB0"},
        {"\xB0 \xB0\x7F\x80\xFF", "\xB0 \xB0\x7F\x80\xFF"},
        {"\xAA\xA1", "\uFFFD"},  // valid, but unassigned
    };
    for (const auto& [gbk, utf8] : cases) {
        // The null buffer asks for the length alone. The spare '#' must outlive the second call,
        // which shows that nothing, not even a terminator, is written past that length.
        std::string out(GB2312ToUTF_8(nullptr, gbk.c_str(), kUpToNul) + 1, '#');
        const std::vector<char> unterminated(gbk.begin(), gbk.end());
        EXPECT_EQ(GB2312ToUTF_8(out.data(), unterminated.data(), unterminated.size()), utf8.size());
        EXPECT_EQ(out, utf8 + '#');
    }
    EXPECT_EQ(GB2312ToUTF_8(nullptr, nullptr, kUpToNul), 0);
}

TEST(GbkTest, EveryHanCharacterOfTheCodePageComesBack) {
    std::u16string text = u"ASCII，";
    for (char16_t han = 0x4E00; han <= 0x9FA5; ++han) text += han;
    const G_CodeConverter& converter = *G_CodeConverter::getInstance();
    const std::string gbk = converter.unicodeToGbk(text);
    EXPECT_TRUE(converter.gbkToUnicode(gbk) == text);
    EXPECT_TRUE(converter.utf8ToGbk(converter.gbkToUtf8(gbk)) == gbk);

    EXPECT_EQ(converter.utf8ToGbk("啊한"), "\xB0\xA1?");
    EXPECT_EQ(converter.gbkToUnicode("a\xB0"), u"a\uFFFD");
    // The result is a single code unit, so the second character is ignored.
    EXPECT_EQ(UnicodeToUTF_8(UTF_8ToUnicode("桥牌")), "桥");
    EXPECT_EQ(UTF_8ToUnicode(""), 0);
}

TEST(GbkTest, ATextIsCutAtADanglingLeadByte) {
    EXPECT_EQ(GBKStringCheker("a\xB0\xA1"), "a\xB0\xA1");
    EXPECT_EQ(GBKStringCheker("a\xB0\xA1\xB0"), "a\xB0\xA1");
}

TEST(GbkTest, OnlyAWholeFileReplacesTheCodeTable) {
    const TempFolder folder;
    const std::string path = folder.path() + "table";
    std::string table(262144, '\0');
    // An entry takes four bytes and is found at its code times four, with the lead byte as the low
    // half: B0 A1 is entry 0xA1B0.
    table.replace(0xA1B0 * 4, 2, "\x65\x68");

    engine::files::write(path, table.substr(1));
    EXPECT_FALSE(InitCodeTableFromeFile(path));
    EXPECT_EQ(GB2312ToUTF_8_Ex("\xB0\xA1"), "啊");

    engine::files::write(path, table);
    EXPECT_TRUE(InitCodeTableFromeFile(path));
    EXPECT_EQ(GB2312ToUTF_8_Ex("\xB0\xA1"), "桥");
}

}  // namespace
