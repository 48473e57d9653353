/*
 * Checks that property lists read back as they were written, and that lists from elsewhere are
 * converted or rejected. A read gives a status beside the entries, which tells an absent file from
 * a damaged one. The fixture keeps to one path, so a write replaces the list before it.
 */
#include "engine/io/PropertyList.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Status = PropertyList::Status;

class PropertyListTest : public testing::Test {
protected:
    PropertyList readText(const std::string& xml) {
        files::write(path, xml);
        return readPropertyList(path);
    }

    void expectRoundTrip(const ValueMap& entries) {
        ASSERT_TRUE(writePropertyList(path, entries));
        const PropertyList read = readPropertyList(path);
        EXPECT_EQ(read.status, Status::Ok);
        EXPECT_TRUE(read.entries == entries) << *files::read(path);
    }

    const TempFolder root;
    // Built from `root`, which therefore has to be declared first.
    const std::string path = root.path() + "list";
};

TEST_F(PropertyListTest, EveryKindOfValueReadsBack) {
    expectRoundTrip({});
    // The numbers include the smallest 64-bit integer, one above the signed 32-bit range, and 0.1,
    // which needs enough digits to read back equal.
    expectRoundTrip({{"text", "朵朵 🃏"},
                     {"numbers", ValueList{INT64_MIN, 4'000'000'000u, 0.1, -1e300, 2.0}},
                     {"deal", ValueMap{{"won", true}, {"doubled", false}, {"calls", ValueList{}}}}});
}

TEST_F(PropertyListTest, KeysAndTextsMayHoldAnyBytes) {
    ValueMap entries;
    // Besides markup and a line break that XML parsers normalise, these are bytes that XML cannot
    // hold as text: a cut sequence, an overlong zero, a surrogate, U+FFFE, U+FFFF and a code point
    // above U+10FFFF.
    for (const char* text : {"", "  ", "a\r\nb", "]]>&amp;</string>", "\xE6\x9C", "\xC0\x80", "\xED\xA0\x80",
                             "\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xF4\x90\x80\x80"}) {
        entries[text] = text;
    }
    for (int byte = 0; byte < 256; ++byte) {
        // Built with a length, so that byte 0 gives a text of one character and not the empty one.
        const std::string text(1, static_cast<char>(byte));
        entries[text] = text;
    }
    expectRoundTrip(entries);
}

TEST_F(PropertyListTest, ReadsAListWrittenByHandAndConvertsItsValues) {
    const Value sheet = readText(R"(<?xml version="1.0"?>
        <!DOCTYPE plist SYSTEM "PropertyList.dtd">
        <plist version="1.0"><dict>
            <key>ace.png</key>
            <dict>
                <key>name</key> <string/>
                <key>rotated</key> <true/>
                <key>scale</key> <real>2.5</real>
                <key>owner</key> <string>9007199254740993</string>
                <key>huge</key> <real>1e300</real>
            </dict>
        </dict></plist>)")
                            .entries;
    const Value& ace = sheet["ace.png"];
    EXPECT_EQ(ace.asMap().at("name").asString(), "");
    EXPECT_TRUE(ace["rotated"].asBool());
    EXPECT_EQ(ace["scale"].asString(), "2.5");
    EXPECT_EQ(ace["scale"].asInteger(), 2);
    // This is 2^53 + 1, which a double cannot hold, so the text must not be converted by way of
    // one.
    EXPECT_EQ(ace["owner"].asInteger(), 9007199254740993);
    // Beyond the range of the integer, the result is 0.
    EXPECT_EQ(ace["huge"].asInteger(), 0);
    // Neither key exists; a missing entry acts as an empty value, so lookups can be chained.
    EXPECT_FALSE(sheet["king.png"]["rotated"].asBool());
}

TEST_F(PropertyListTest, AbsenceAndDamageAreToldApart) {
    EXPECT_EQ(readPropertyList(path).status, Status::Absent);
    // One dictionary is required at the root, with keys and values taking turns. Numbers and hex
    // texts must be valid to their last character, which "1x" and "4g" are not.
    for (const char* xml : {
             "",
             "<plist/>",
             "<plist><dict><key>a</key><true/>",
             "<plist><array/></plist>",
             "<plist><key>a</key></plist>",
             "<plist><dict/><dict/></plist>",
             "<plist><dict><key>a</key></dict></plist>",
             "<plist><dict><true/></dict></plist>",
             "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
             "<plist><dict><key>a</key><integer>1x</integer></dict></plist>",
             "<plist><dict><key>a</key><string><dict/></string></dict></plist>",
             "<plist><dict><key>a</key><string encoding='hex'>4g</string></dict></plist>",
             "<plist><dict><key>a</key><colour/></dict></plist>",
         }) {
        const PropertyList read = readText(xml);
        EXPECT_EQ(read.status, Status::Damaged) << xml;
        // Entries read before the fault must not be handed out.
        EXPECT_TRUE(read.entries.empty()) << xml;
    }
}

TEST_F(PropertyListTest, NestingIsBoundedAlikeInWritingAndReading) {
    ValueMap nested;
    // The empty map is one level and each round adds another, so this ends at exactly kMaxDepth;
    // the map refused below has one more.
    for (std::size_t depth = 1; depth < PropertyList::kMaxDepth; ++depth) nested = ValueMap{{"in", nested}};
    expectRoundTrip(nested);
    EXPECT_FALSE(writePropertyList(path, {{"in", nested}}));

    std::string opening, closing;
    // Deep enough to exhaust the stack of a reader that recursed without a bound.
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    EXPECT_EQ(readText("<dict><key>a</key>" + opening + closing + "</dict>").status, Status::Damaged);
}

}  // namespace
}  // namespace engine
