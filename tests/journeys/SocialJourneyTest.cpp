// The friends of the lobby as a player meets them by touch, against the practice server and its 45
// computer-played friends: the pages of the list, following and unfollowing from a friend's profile, joining
// a friend who waits, and inviting someone to that table.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Files.h"
#include "journeys/TablePlayer.h"
#include "net/models/PlayerInfoModel.h"
#include "net/proto/FriendsProto.h"
#include "net/proto/TableProto.h"
#include "server/RawClient.h"
#include "server/Residents.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kFriends = 45;

class SocialJourney : public testing::Test {
protected:
    SocialJourney()
        : game({.host = {.size = {1136, 640}, .dataFolder = data.path()},
                .seed = 5,
                .vmOptions = {"-Xcheck:jni"}}) {}
    ~SocialJourney() override { EXPECT_THAT(engine::files::missingResources(), IsEmpty()); }

    std::vector<std::string> listedNames() const { return player.friendNames(); }

    bool friendsHaveCome() {
        return player.waitUntil([&] { return !listedNames().empty(); }, 20);
    }

    void scrollToAndTap(const std::string& name) {
        ASSERT_TRUE(player.scrollToAndTap(name)) << name << " never came into the list";
    }

    /// The first node of that name in drawing order: in the list, the uppermost row's.
    std::optional<SeenNode> firstOf(const std::string& name) const {
        const std::vector<SeenNode> seen = game.nodes();
        const auto found = std::ranges::find(seen, name, &SeenNode::name);
        return found == seen.end() ? std::nullopt : std::optional(*found);
    }

    /// Taps the first row of the list on its head, which chooses that friend.
    void chooseFirstFriend() {
        game.wait(1.5);  // the list settles at its top
        const std::optional<SeenNode> head = firstOf("ImageView_8842");
        ASSERT_TRUE(head);
        game.tap(head->box.centre());
        game.wait(0.5);
    }

    /// A client of the embedded server, logged in as that practice account; the game's clock lets the
    /// server answer.
    std::unique_ptr<RawClient> loggedIn(int account) {
        auto client = std::make_unique<RawClient>(game.server()->port());
        client->sendLogin("player-" + std::to_string(account), "practice-" + std::to_string(account));
        EXPECT_TRUE(answered(*client, SVRCMD_LOGIN));
        return client;
    }

    bool answered(RawClient& client, SvrCmdId command) {
        return player.waitUntil(
            [&] {
                for (std::optional<TarenCommProto::TPackage> package; (package = client.take());) {
                    if (package->stMsg.stHead.iCmd == command) return true;
                }
                return false;
            },
            5);
    }

    TempFolder data;
    Driver game;
    TablePlayer player{game};
};

TEST_F(SocialJourney, PagesTurnThroughTheFortyFiveFriendsAndBackWithTheInvitationAtTheEnd) {
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    std::vector<std::string> seen = listedNames();
    EXPECT_EQ(seen.size(), 20U);
    const std::vector<std::string> firstPage = seen;
    EXPECT_FALSE(player.sees("Button_up"));
    EXPECT_FALSE(player.sees("Button_invite"));

    scrollToAndTap("Button_down");
    ASSERT_TRUE(player.waitUntil([&] { return listedNames() != firstPage && !listedNames().empty(); }, 20));
    const std::vector<std::string> secondPage = listedNames();
    EXPECT_EQ(secondPage.size(), 20U);
    EXPECT_TRUE(player.sees("Button_up"));
    seen.insert(seen.end(), secondPage.begin(), secondPage.end());

    scrollToAndTap("Button_down");
    ASSERT_TRUE(player.waitUntil([&] { return listedNames().size() == kFriends - 40; }, 20));
    const std::vector<std::string> lastPage = listedNames();
    seen.insert(seen.end(), lastPage.begin(), lastPage.end());
    EXPECT_FALSE(player.sees("Button_down"));
    EXPECT_TRUE(player.sees("Button_invite")) << "the invitation row follows the last friend";
    std::vector<std::string> distinct = seen;
    std::ranges::sort(distinct);
    EXPECT_EQ(std::ranges::unique(distinct).begin(), distinct.end()) << "no friend shows on two pages";

    // Back again: the pages come from what has arrived, in the same order.
    scrollToAndTap("Button_up");
    game.wait(1.5);
    EXPECT_THAT(listedNames(), ElementsAreArray(secondPage));
    scrollToAndTap("Button_up");
    game.wait(1.5);
    EXPECT_THAT(listedNames(), ElementsAreArray(firstPage));
    EXPECT_FALSE(player.sees("Button_up"));
}

TEST_F(SocialJourney, AFriendFollowedAndUnfollowedFromTheProfileChangesItsButtonEachTime) {
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    const std::string name = listedNames().front();
    chooseFirstFriend();
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_2"); }, 5)) << "关注 is offered";
    EXPECT_EQ(player.reads("Label_nick"), name);
    EXPECT_FALSE(player.sees("Button_1"));

    game.tap("Button_2");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_1"); }, 5)) << "取消关注 follows 关注";
    EXPECT_FALSE(player.sees("Button_2"));

    game.tap("Button_1");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_2"); }, 5)) << "关注 follows 取消关注";
    EXPECT_FALSE(player.sees("Button_1"));
}

/// A followed account heads the list; its profile offers to unfollow it, and then to follow it again.
TEST_F(SocialJourney, AFollowedAccountHeadsTheListAndItsProfileUnfollowsAndFollowsAgain) {
    const std::unique_ptr<RawClient> other = loggedIn(2);
    {
        // Before this game logs in, the same account follows the other one from elsewhere.
        const std::unique_ptr<RawClient> me = loggedIn(1);
        me->request(SVRCMD_ADD_FOLLOW, TarenZoneProto::TRequestFollow{.tUserID = {.uUin = other->uin}});
        ASSERT_TRUE(answered(*me, SVRCMD_ADD_FOLLOW));
    }
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    EXPECT_EQ(listedNames().front(), "牌友2");
    chooseFirstFriend();
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_1"); }, 5)) << "取消关注 is offered";
    EXPECT_EQ(player.reads("Label_nick"), "牌友2");

    game.tap("Button_1");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_2"); }, 5));
    EXPECT_FALSE(player.sees("Button_1"));
    game.tap("Button_2");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_1"); }, 5));
    EXPECT_FALSE(player.sees("Button_2"));
}

/// 加入 on a waiting friend's row seats the player at that friend's table, ready to begin the first board.
TEST_F(SocialJourney, JoiningAWaitingFriendSeatsThePlayerAtTheFriendsTable) {
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    game.wait(1.5);
    const std::optional<SeenNode> join = firstOf("Button_follow");
    ASSERT_TRUE(join && join->text == "加入");
    std::string friendName;
    for (const SeenNode& node : game.nodes()) {
        if (node.name == "Label_nick" && node.box.y < join->box.y + join->box.height &&
            node.box.y >= join->box.y - 10)
            friendName = node.text.value_or("");
    }
    ASSERT_FALSE(friendName.empty());
    game.tap(join->box.centre());
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "SingleGameScene"; }, 5));
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_begin"); }, 5))
        << "the seat is ready to begin";
    EXPECT_FALSE(player.seesText("正在进桌，请稍后..."));
    const bool friendSits = std::ranges::any_of(game.nodes(), [&](const SeenNode& node) {
        return node.name.starts_with("Label_nick") && node.text &&
               friendName.starts_with(node.text->substr(0, 6));
    });
    EXPECT_TRUE(friendSits) << friendName << " sits at the table";

    game.tap("Button_begin");
    EXPECT_TRUE(player.waitUntil(
        [&] { return player.playableCards().size() + player.greyedCards().size() == 13; }, 20))
        << "the board is dealt once the free seats are filled";
}

/// One who joins a waiting friend and leaves in the middle of a board leaves the friend waiting: a computer
/// player finishes the seat, but the friend's table deals no board for nobody, and the next 加入 seats the
/// player there again, to press 开始.
TEST_F(SocialJourney, AFriendWhoseTableSomeoneLeftInABoardStillWaitsForTheNextFollower) {
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    game.wait(1.5);
    // The button of a friend's row: 加入 while the friend waits, 观看 while their table plays.
    const auto rowOf = [&](const std::string& name) {
        const std::vector<SeenNode> seen = game.nodes();
        const auto nick = std::ranges::find_if(seen, [&](const SeenNode& node) {
            return node.name == "Label_nick" && node.text && name.starts_with(*node.text);
        });
        std::optional<SeenNode> button;
        for (const SeenNode& node : seen) {
            const bool inRow = nick != seen.end() && node.box.y <= nick->box.y + nick->box.height &&
                               node.box.y + node.box.height >= nick->box.y;
            if ((node.name == "Button_follow" || node.name == "Button_look") && inRow) button = node;
        }
        return button;
    };
    const practice::Resident& waiting = *std::ranges::find(
        practice::kResidents, practice::Resident::Activity::Waiting, &practice::Resident::activity);
    const std::string name(waiting.name);
    const std::optional<SeenNode> join = rowOf(name);
    ASSERT_TRUE(join && join->text == "加入") << name << " waits";
    game.tap(join->box.centre());
    const auto seated = [&] { return game.sceneName() == "SingleGameScene" && player.sees("Button_begin"); };
    ASSERT_TRUE(player.waitUntil(seated, 10));
    game.tap("Button_begin");
    ASSERT_TRUE(player.waitUntil(
        [&] { return player.playableCards().size() + player.greyedCards().size() == 13; }, 20));

    game.tap("Button_menu");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Btn_Back"); }, 5));
    game.tap("Btn_Back");
    ASSERT_TRUE(player.waitUntil([&] { return player.seesText("强退加倍扣分，确定要强退吗？"); }, 5));
    game.tap("comm_btn2");
    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    // Time enough for a table that would deal on its own to have dealt.
    game.wait(10);
    const std::optional<SeenNode> again = rowOf(name);
    ASSERT_TRUE(again && again->text == "加入") << name << " still waits";
    game.tap(again->box.centre());
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "SingleGameScene"; }, 5));
    EXPECT_TRUE(player.waitUntil(seated, 10)) << "the player sits, and is not shown a board to watch";
    EXPECT_FALSE(std::ranges::any_of(game.nodes(), [](const SeenNode& node) {
        return node.card.has_value();
    })) << "a board was dealt without the player";
}

/// The question of 邀请 stays while the computer players fill the free seats, and its answer hands the
/// invitation to the chat app: the inviter's uin and platform, and where the table is.
TEST_F(SocialJourney, AnInvitationFromAFriendsTableIsSharedThoughTheSeatsFillMeanwhile) {
    ASSERT_TRUE(player.comesToLobby("login_nq"));
    ASSERT_TRUE(friendsHaveCome());
    game.wait(1.5);
    const std::optional<SeenNode> join = firstOf("Button_follow");
    ASSERT_TRUE(join);
    game.tap(join->box.centre());
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_invite"); }, 5));
    const std::string seatsBefore = player.reads("Label_nick1") + player.reads("Label_nick2");
    game.tap("Button_invite");
    ASSERT_TRUE(player.seesText("去邀请好友一起玩吧!"));
    game.wait(5);
    EXPECT_NE(player.reads("Label_nick1") + player.reads("Label_nick2"), seatsBefore)
        << "the seats have filled";
    ASSERT_TRUE(player.seesText("去邀请好友一起玩吧!"));
    game.tap("comm_btn2");
    game.wait(1);

    const std::filesystem::path shared = std::filesystem::path(data.path()) / "pelm/outbox/invitation-1.txt";
    std::ifstream in(shared);
    std::stringstream content;
    content << in.rdbuf();
    const std::string expected = std::to_string(PlayerInfoModel::Get()->getMyInfo().tUserID.uUin) + "-";
    EXPECT_THAT(content.str(), testing::ContainsRegex("ext: " + expected + "[0-9]+-1-[0-9]+-[a-z]*-[0-9]+"));
}

/// A friend who plays at a table of computer players, where someone sat for a board and left before the next:
/// the table plays on, and whoever follows the friend there sees it deal without pressing anything.
TEST_F(SocialJourney, AFriendsTableThatSomeoneLeftBetweenBoardsPlaysOnForTheNextFollower) {
    const practice::Resident& resident = *std::ranges::find(
        practice::kResidents, practice::Resident::Activity::Playing, &practice::Resident::activity);
    const std::unique_ptr<RawClient> passer = loggedIn(2);
    const practice::Table* played = game.server()->tables().tableOf(resident.uin);
    ASSERT_NE(played, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return !played->isRunning(); }, 300)) << "a board ends";
    passer->request(SVRCMD_SIT_DOWN,
                    TarenZoneProto::TRequestSitDown{.nAreaID = ZONE_ONLINE,
                                                    .nMode = TarenZoneProto::SIT_MODE_JOIN,
                                                    .stFriendTableInfo = {.uUin = resident.uin}});
    ASSERT_TRUE(answered(*passer, SVRCMD_SIT_DOWN));
    ASSERT_TRUE(played->seatOf(passer->uin)) << "the passer sits in a computer player's seat";
    passer->request(SVRCMD_STAND_UP, TarenZoneProto::TRequestStandUp{});
    ASSERT_TRUE(player.waitUntil([&] { return !played->seatOf(passer->uin); }, 5)) << "and leaves";

    ASSERT_TRUE(player.comesToLobby());
    ASSERT_TRUE(friendsHaveCome());
    game.wait(1.5);
    // The friend's row, and its button: 观看 while the table plays, 加入 between boards.
    std::optional<SeenNode> name, button;
    for (const SeenNode& node : game.nodes()) {
        if (node.name == "Label_nick" && node.text && std::string(resident.name).starts_with(*node.text))
            name = node;
    }
    ASSERT_TRUE(name) << resident.name << " is listed";
    for (const SeenNode& node : game.nodes()) {
        const bool inRow =
            node.box.y <= name->box.y + name->box.height && node.box.y + node.box.height >= name->box.y;
        if ((node.name == "Button_look" || node.name == "Button_follow") && inRow) button = node;
    }
    ASSERT_TRUE(button) << "the row offers to watch or join";
    game.tap(button->box.centre());
    ASSERT_TRUE(player.waitUntil([&] { return game.sceneName() == "SingleGameScene"; }, 10));
    EXPECT_TRUE(player.waitUntil(
        [&] {
            return std::ranges::any_of(game.nodes(),
                                       [](const SeenNode& node) { return node.card.has_value(); });
        },
        120))
        << "the table deals, with nobody pressing 开始";
}

}  // namespace
