// The replay of the real game, by touch: a board played against the computer is opened from the list of saved
// deals, plays back trick by trick to the result that the table showed, pauses, jumps, and goes back to the
// list.

#include <set>

#include "engine/io/Files.h"
#include "journeys/TablePlayer.h"
#include "support/Notation.h"
#include "support/PresetFile.h"

namespace {

using testing::IsEmpty;

/// The figures of the result's breakdown, which show on its second tab.
constexpr const char* kFigures[] = {"Label_margin", "Label1_num",   "Label2_num", "Label3_num",
                                    "Label4_num",   "Label5_num",   "Label6_num", "Label7_num",
                                    "Label8_num",   "Label_dibuNum"};

class ReplayJourney : public testing::Test {
protected:
    ReplayJourney() : game({.host = {.dataFolder = data.path(), .player = 6}, .seed = 11}) {}
    ~ReplayJourney() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    /// The computer plays the user's cards too, when their time runs out.
    bool seesResultOfABoard() {
        if (!player.comesToComputerTable()) return false;
        presetFile::writeDeal(
            notation::deal("AKQJT98.A2.K3.Q4 76.KQJT.QJT9.KJT 54.987.A876.A987 32.6543.542.6532"));
        game.tap("Button_begin");
        return player.waitUntil([&] { return player.sees("Button_close"); }, 600);
    }
    std::vector<std::string> breakdown() {
        game.tap("Button_detail");
        game.wait(0.5);
        std::vector<std::string> figures;
        for (const char* name : kFigures) figures.push_back(player.reads(name));
        return figures;
    }
    /// The cards that show their faces, in the hands and on the table.
    int faces() const {
        return static_cast<int>(
            std::ranges::count_if(game.nodes(), [](const SeenNode& node) { return node.card > 0; }));
    }
    void slideTo(float share) {
        const engine::Rect box = game.find("Slider_progress").value().box;
        const float y = box.y + box.height / 2;
        game.drag({box.x + 2, y}, {box.x + box.width * share, y});
    }

    const TempFolder data;
    Driver game;
    TablePlayer player{game};
};

TEST_F(ReplayJourney, ABoardPlaysBackTrickByTrickToTheResultThatTheTableShowed) {
    ASSERT_TRUE(seesResultOfABoard());
    const std::vector<std::string> atTable = breakdown();
    ASSERT_FALSE(atTable[1].empty());
    game.back();  // the result goes
    game.wait(1);
    game.back();  // and the table
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "StartScene"; }, 30) &&
                player.comesToLobby());

    game.tap("Button_huigu");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("lv_replay"); }, 2));
    game.wait(0.5);
    game.tap("Button_huigu");  // the row's
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "HuiguScene"; }, 2));
    game.wait(1);
    EXPECT_EQ(faces(), 52);

    // Between two tricks the table is empty, and every hand holds as many cards as tricks are left.
    game.tap("CheckBox_player");
    std::set<int> seen;
    ASSERT_TRUE(player.waitUntil([&] { return seen.insert(faces()), player.sees("Button_close"); }, 130));
    for (int left = 48; left >= 0; left -= 4) EXPECT_TRUE(seen.contains(left)) << left;
    EXPECT_EQ(breakdown(), atTable);

    // Halfway along the slider, the eighth trick has begun.
    game.tap("Button_close");
    game.tap("Panel_7370");  // the bar has slid away during the play
    game.wait(1);
    slideTo(0.505f);
    game.wait(1);
    EXPECT_EQ(faces(), 0) << "nothing shows while the replay stands";
    game.tap("CheckBox_player");
    game.wait(2);
    EXPECT_EQ(faces(), 24);

    game.tap("CheckBox_player");
    const int paused = faces();
    game.wait(5);
    EXPECT_EQ(faces(), paused);

    game.back();
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("lv_replay"); }, 5))
        << "the list comes back on its tab";
}

}  // namespace
