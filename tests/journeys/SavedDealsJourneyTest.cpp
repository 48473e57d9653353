// The saved deals of the real game, by touch: a board played against the computer is in the list, is kept,
// replayed and comes back on its tab; after a restart it is still there to be deleted, and another account on
// the same device sees none of it.

#include "engine/io/Files.h"
#include "journeys/AnotherStart.h"
#include "journeys/TablePlayer.h"
#include "support/Notation.h"
#include "support/PresetFile.h"

namespace {

using testing::IsEmpty;

constexpr int kFirstPlayer = 5;
constexpr int kSecondPlayer = 6;

Driver::Options startOn(const std::string& data, int playerNumber) {
    return {.host = {.dataFolder = data, .player = playerNumber}, .seed = 9, .vmOptions = {"-Xcheck:jni"}};
}

/// What the player does with the list of saved deals.
class DealsPlayer : public TablePlayer {
public:
    explicit DealsPlayer(Driver& game) : TablePlayer(game), m_game(game) {}

    /// The computer plays the user's cards too, when their time runs out. Ends back in the lobby.
    bool playsABoard() {
        if (!comesToComputerTable()) return false;
        presetFile::writeDeal(
            notation::deal("AKQJT98.A2.K3.Q4 76.KQJT.QJT9.KJT 54.987.A876.A987 32.6543.542.6532"));
        m_game.tap("Button_begin");
        if (!waitUntil([&] { return sees("Button_close"); }, 600)) return false;
        m_game.back();  // the result goes
        m_game.wait(1);
        m_game.back();  // and the table
        return waitUntil([&] { return m_game.sceneName() == "StartScene"; }, 30) && comesToLobby();
    }
    bool opensList() {
        m_game.tap("Button_huigu");
        const bool opened = waitUntil([&] { return sees("lv_replay") || sees("selfsave_replay"); }, 2);
        m_game.wait(0.5);  // the panel grows, and then reads the deals
        return opened;
    }
    /// The rows of the list that shows.
    int rows() const {
        return static_cast<int>(std::ranges::count(m_game.nodes(), "Label_time", &SeenNode::name));
    }

private:
    Driver& m_game;
};

TEST(SavedDealsJourney, ABoardIsKeptReplayedAndSeenOnlyByItsAccount) {
    const TempFolder data;
    EXPECT_TRUE(inAnotherStart([&] {
        Driver game(startOn(data.path(), kFirstPlayer));
        DealsPlayer player(game);
        ASSERT_TRUE(player.playsABoard());
        ASSERT_TRUE(player.opensList());
        EXPECT_EQ(player.rows(), 1);
        EXPECT_FALSE(player.reads("Label_banker").empty());
        EXPECT_EQ(std::stoi(player.reads("Label_NS_num")) + std::stoi(player.reads("Label_EW_num")), 13);

        game.tap("Button_edit");
        game.tap("Button_delete1");
        EXPECT_EQ(player.rows(), 0);
        EXPECT_TRUE(player.seesText("暂无牌局记录"));
        game.tap("Button_saveCards");
        EXPECT_EQ(player.rows(), 1);
        game.tap("Button_finish");

        game.tap("Button_huigu");
        ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "HuiguScene"; }, 2));
        game.wait(1);
        game.back();
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("selfsave_replay"); }, 5))
            << "the list comes back on the tab of the replayed deal";
        game.wait(0.5);
        EXPECT_EQ(player.rows(), 1);
        EXPECT_THAT(engine::files::missingResources(), IsEmpty());
    }));

    // The game logs in again as the first account, which has its deal still, and deletes it; then the second
    // logs in.
    Driver game(startOn(data.path(), kSecondPlayer));
    DealsPlayer player(game);
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(player.opensList());
    game.tap("Button_saveCards");
    EXPECT_EQ(player.rows(), 1);
    game.tap("Button_edit");
    game.tap("Button_delete2");
    EXPECT_EQ(player.rows(), 0) << "the kept deal is deleted";
    game.tap("Button_7392");
    ASSERT_TRUE(player.opensList());
    game.tap("Button_saveCards");
    EXPECT_EQ(player.rows(), 0) << "and stays deleted";
    game.tap("Button_7392");

    game.tap("Button_shezhi");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_change"); }, 2));
    game.tap("Button_change");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("login_pim"); }));
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(player.seesText("牌友" + std::to_string(kSecondPlayer)));
    ASSERT_TRUE(player.opensList());
    EXPECT_EQ(player.rows(), 0);
    game.tap("Button_saveCards");
    EXPECT_EQ(player.rows(), 0);
    EXPECT_TRUE(player.seesText("暂无牌局记录"));
    EXPECT_THAT(engine::files::missingResources(), IsEmpty());
}

}  // namespace
