// The profiles as a player opens them by touch: the own one from the lobby's avatar, and another player's
// from their head at the table against the computer.

#include "engine/io/Files.h"
#include "journeys/TablePlayer.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/common/MatchPlayerInfoScene.h"
#include "scenes/common/MyInfoScene.h"
#include "scenes/common/PlayerInfoScene.h"
#include "scenes/common/otherPlayerInfoScene.h"

namespace {

using testing::IsEmpty;

// Runs the real game at two screen sizes and checks that the player profiles open, fit and close
// as they should. The first two tests walk by touch to the lobby or the computer's table, tap
// nodes by name and read back what is seen. The third builds the panels in code over the lobby and
// fills them with one extreme record. All of them go through one Driver, which the TablePlayer
// shares by reference, and each needs its ASSERT on reaching the lobby or table before any tap
// makes sense.
class ProfileJourney : public testing::TestWithParam<engine::Size> {
protected:
    ProfileJourney() : game({.host = {.size = GetParam()}, .seed = 5, .vmOptions = {"-Xcheck:jni"}}) {}
    // A failed ASSERT only leaves the test body, so this check still runs. The members are
    // destroyed after it, so the game is still up when the list is read.
    ~ProfileJourney() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    /// The node is seen whole.
    bool liesOnScreen(const std::string& name) const {
        const std::optional<SeenNode> node = game.find(name);
        const engine::Size screen = GetParam();
        // A node that is not found counts as off screen, since the test for it comes first and
        // guards the dereferences. Touching an edge is allowed: at 1136 by 640 a box from x 0 to
        // 1136 passes, one reaching 1137 fails.
        return node && node->box.x >= 0 && node->box.y >= 0 && node->box.maxX() <= screen.width &&
               node->box.y + node->box.height <= screen.height;
    }

    // Must stay above the player, which is initialised with a reference to it.
    Driver game;
    TablePlayer player{game};
};

TEST_P(ProfileJourney, TheOwnProfileOpensFromTheAvatarAndItsTabsTurnThePages) {
    ASSERT_TRUE(player.comesToLobby());
    // Read before the tap, so that the profile is compared with what the lobby itself showed.
    const std::string nick = player.reads("Label_playerNick");
    game.tap("ImageView_icon");
    game.wait(0.5);
    ASSERT_TRUE(player.sees("Panel_line"));
    EXPECT_TRUE(liesOnScreen("ImageView_bg"));
    EXPECT_EQ(player.reads("Label_nickNum"), nick);
    EXPECT_FALSE(player.sees("Panel_match"));
    // The lobby beneath takes no touch while the profile is open.
    game.tap(engine::Point{5, 5});
    EXPECT_TRUE(player.sees("Panel_line"));
    game.tap("Button_match");
    // The page and a figure on it are both required, so a tab that opens an empty page fails too.
    EXPECT_TRUE(player.sees("Panel_match") && player.sees("Label_shengLvNum2"));
    EXPECT_FALSE(player.sees("Panel_line"));
    game.tap("Button_line");
    EXPECT_TRUE(player.sees("Panel_line") && !player.sees("Panel_match"));
    game.tap("Button_close");
    EXPECT_FALSE(player.sees("Panel_line"));
    EXPECT_TRUE(player.sees("Button_danjichang"));
}

TEST_P(ProfileJourney, AHeadAtTheComputersTableOpensTheDetailWithoutFollowButtons) {
    ASSERT_TRUE(player.comesToComputerTable());
    const std::string name = player.reads("Label_nick1");
    game.tap("Button_User1");
    game.wait(0.5);
    ASSERT_TRUE(player.sees("Panel_midBg"));
    EXPECT_TRUE(liesOnScreen("Panel_midBg"));
    EXPECT_EQ(player.reads("Label_nick"), name);
    EXPECT_FALSE(player.reads("Label_levelNum").empty());
    EXPECT_FALSE(player.sees("Button_2") || player.sees("Button_1"))
        << "the computer players are not followed";
    game.tap("ImageView_bg");
    EXPECT_TRUE(player.sees("Panel_midBg")) << "the card's picture keeps it open";
    // Unlike the player's own profile, which stays open after a touch in the corner, this card
    // closes when touched outside its picture.
    game.tap(engine::Point{10, 10});
    EXPECT_FALSE(player.sees("Panel_midBg"));
    EXPECT_TRUE(player.sees("Button_begin"));
}

/// Each panel over the lobby, filled with the longest name and the largest figures that it may meet.
TEST_P(ProfileJourney, EveryPanelHoldsALongRecordWithinTheScreen) {
    ASSERT_TRUE(player.comesToLobby());
    // A copy, so the figures below leave the logged-in player's own model as it is. It is taken
    // after the lobby is reached, so it starts from a filled record.
    TarenCommProto::TPlayerInfo record = PlayerInfoModel::Get()->getMyInfo();
    // Another uin than the player's own, so the record stands for somebody else.
    record.tUserID.uUin += 1;
    // Sixteen characters, which take 48 bytes in UTF-8.
    record.sName = "一二三四五六七八九十甲乙丙丁戊己";
    record.lPoints = 150'000;
    record.iWinCount = 123'456;
    record.iLoseCount = 654'321;
    record.iEqualCount = 99'999;
    record.iEscCount = 9'999;
    record.iContestScore = 7'700;
    record.iContestSkillScore = 10'000;
    record.iContestWeekSkillScore = 9'999;
    record.iContestRoundCount = 99'999;
    record.iContestWeekRoundCount = 9'999;
    record.iContestQiaoB = 999'999;
    engine::Scene* lobby = engine::Director::getInstance().getRunningScene();
    // The ASSERT returns from this lambda only, so a panel that fails there does not keep the
    // later ones from being tried.
    const auto show = [&](BaseScene* panel, const std::vector<std::string>& names) {
        ASSERT_TRUE(panel);
        lobby->addChild(panel, 100);
        game.wait(0.5);
        for (const std::string& name : names) EXPECT_TRUE(liesOnScreen(name)) << name;
        // The panels share node names such as Panel_midBg. Each must be gone before the next is
        // shown, or a lookup could find the wrong one.
        panel->removeFromParent();
        game.wait(0.1);
    };
    // The name label has to stay at index 1, because the contest panel swaps that entry for its
    // own label.
    const std::vector<std::string> detail = {"Panel_midBg",   "Label_nick",        "Label_scoreNum",
                                             "Label_escNum",  "Label_winPercent2", "Label_paijuNum",
                                             "LoadingBar_bar"};

    PlayerInfoScene* friendPanel = PlayerInfoScene::create();
    friendPanel->showPlayerInfoFriend({.uUin = record.tUserID.uUin, .sNickName = record.sName});
    friendPanel->SetPlayerInfo(&record);
    // With no relation set, the panel is expected to offer Button_2, which is added to the names
    // below.
    const TarenCommProto::UserRelationInfo stranger{.bRelation0 = false,
                                                    .bRelation1 = false,
                                                    .bRelation2 = false,
                                                    .bRelation3 = false,
                                                    .bRelation4 = false};
    friendPanel->SetPlayerRelationInfo(&stranger);
    std::vector<std::string> withFollow = detail;
    withFollow.push_back("Button_2");
    show(friendPanel, withFollow);

    MatchPlayerInfoScene* contest = MatchPlayerInfoScene::create();
    contest->showPlayerInfo(&record);
    std::vector<std::string> contestNames = detail;
    contestNames[1] = "Label_nickNum";
    show(contest, contestNames);

    MyInfoScene* mine = MyInfoScene::create();
    mine->setDetailInfo(&record);
    show(mine,
         {"ImageView_bg", "Label_nickNum", "lianWangJuShu", "Label_shengLvNum", "taoPaoNum", "Button_close"});

    otherPlayerInfoScene* other = otherPlayerInfoScene::create();
    other->showPlayerInfo(&record);
    TarenCommProto::UserRelationInfo follower = stranger;
    follower.bRelation2 = true;
    other->SetPlayerRelationInfo(&follower);
    show(other, {"panel", "titlename", "jifen_info", "likeButton", "blockButton", "close"});
}

// Three tests at two sizes make six runs: one wide screen, about 1.78 to 1, and one at 4 to 3,
// where the width is tightest.
INSTANTIATE_TEST_SUITE_P(At, ProfileJourney,
                         testing::Values(engine::Size{1136, 640}, engine::Size{1024, 768}));

}  // namespace
