/*
 * Loads layouts from JSON and checks the widget tree they give, the rejection of faulty files, and
 * the game's own layouts. One file can take styles and whole subtrees from others, so those have
 * to be written before loadLayout() runs.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/layout/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, StylesIncludesRepetitionsAndSharesAreWrittenOut) {
    // "big" takes its type and colour from "label" and replaces the font size of 20 with 40.
    addResource("styles.json", R"({"styles": {
        "label": {"type": "text", "fontSize": 20, "color": "#102030"},
        "big": {"style": "label", "fontSize": 40}}})");
    addResource("seat.json",
                R"({"use": "styles.json", "root": {"name": "Seat{n}", "size": [100, 50], "children": [
        {"style": "big", "name": "Name{n}", "text": "座位{n}", "pos": "50%"}]}})");
    // An entry is repeated for each element of "each". An object sets {n} and overrides properties
    // of the included root; a bare number is {n} itself.
    addResource("table.json", R"({  // comments are allowed
        "root": {"size": ["100%", "50%"], "children": [
            {"include": "seat.json", "each": [{"n": 0}, {"n": 1, "pos": ["100%-100", 10], "visible": false}]},
            {"size": [300, 200], "grid": [3, 2], "children": [
                {"type": "button", "name": "Key{n}", "tag": 7, "each": [1, 2, 3, 4]}]}]}})");

    Widget* root = loadLayout("table.json");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize(), (Size{1136, 320}));
    EXPECT_TRUE(root->seek("Seat0")->isVisible());
    EXPECT_FALSE(root->seek("Seat1")->isVisible());
    const Text* name = root->seek<Text>("Name1");
    EXPECT_EQ(name->getString(), "座位1");
    EXPECT_EQ(name->getFont().size, 40);
    EXPECT_EQ(name->getStyle().color, (Color3B{0x10, 0x20, 0x30}));
    // The seat starts at x = 1136 - 100 = 1036 and y = 10; the text sits in its middle, 50 and 25
    // further on.
    EXPECT_EQ(name->getWorldPosition(), (Point{1086, 35}));
    // Cells are 100 by 100 and y goes up, so the fourth key, first in the lower row, has its
    // centre at (50, 50).
    EXPECT_EQ(root->seek<Button>("Key4")->getPosition(), (Point{50, 50}));
    // Four keys share the tag 7, and the first is found.
    EXPECT_EQ(root->seek(7), root->seek("Key1"));
    EXPECT_EQ(root->seek<Text>("Key1"), nullptr);
}

TEST_F(LayoutTest, AFileWithAMistakeIsReportedAndGivesNothing) {
    // The last two refer to themselves and must end in an error, not in endless recursion.
    const char* const mistakes[] = {
        R"({"root": )",
        R"([])",
        R"({})",
        R"({"root": 5})",
        R"({"root": {"type": "dial"}})",
        R"({"root": {"colour": "#FFFFFF"}})",
        R"({"root": {"fill": "#GGGGGG"}})",
        R"({"root": {"pos": ["50", 0]}})",
        R"({"root": {"size": [1]}})",
        R"({"root": {"grid": [0, 0], "children": [{}]}})",
        R"({"root": {"style": "absent"}})",
        R"({"styles": {"a": {"style": "a"}}, "root": {"style": "a"}})",
        R"({"root": {"children": [{"include": "bad.json"}]}})",
    };
    for (const char* mistake : mistakes) {
        addResource("bad.json", mistake);
        // bad.json is rewritten in each round, so nothing remembered of it may answer.
        purgeLayouts();
        EXPECT_EQ(loadLayout("bad.json"), nullptr) << mistake;
    }
    EXPECT_EQ(loadLayout("absent.json"), nullptr);
    EXPECT_THAT(files::missingResources(), testing::IsSupersetOf({"absent.json", "bad.json"}));
}

TEST_F(LayoutTest, EveryLayoutOfTheGameLoadsWithAllItsPictures) {
    const auto missingBefore = files::missingResources();
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LAYOUT_SOURCES)) {
        if (entry.path().extension() != ".ExportJson") continue;
        EXPECT_TRUE(loadLayout(entry.path().lexically_relative(LAYOUT_SOURCES))) << entry.path();
        ++layouts;
    }
    // In a wrong or empty folder the loop would check nothing and pass.
    EXPECT_GT(layouts, 0);
    EXPECT_EQ(files::missingResources(), missingBefore);
}

}  // namespace
}  // namespace engine
