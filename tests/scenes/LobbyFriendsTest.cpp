/*
 * Plays the lobby's friend list against a scripted server. Friends go in through the model or as
 * pages from the server, rows are scrolled to and tapped, and the outcome is read from the rows,
 * from the request the server gets or from the way out noted in `wentTo`. The list has to be open
 * before friends are stored or rows read. Place i in the list, uin 7000 + i and 100 + i points
 * belong to one friend, so a check can tell whose row was acted on. The models outlive a lobby, so
 * cases set again what they depend on.
 */
#include "engine/widgets/ListView.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/InviteModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/Lobby.h"
#include "scenes/common/otherPlayerInfoScene.h"
#include "scenes/lobby/LobbyFriendPanel.h"

namespace {

using GameState::E_GAME_STATE;
using TarenZoneProto::TGameFriendInfo;
using TarenZoneProto::TRequestFriends;
using TarenZoneProto::TRequestSitDown;
using TarenZoneProto::TResponseFriends;

constexpr uint32_t kFirstFriend = 7000;

/// A friend who is online, at the table `index` of room 3 in the online zone.
TGameFriendInfo friendAt(int index, E_GAME_STATE state = GameState::GAME_STATE_WAITING) {
    TGameFriendInfo friendInfo;
    friendInfo.uUin = kFirstFriend + static_cast<uint32_t>(index);
    friendInfo.iOpenPlatType = 2;
    friendInfo.sNickName = "牌友" + std::to_string(index);
    friendInfo.lPoints = 100 + index;
    friendInfo.stState.stPlayerState.iOnline = 1;
    // The table number follows the index, so a join request also shows by its table which friend
    // it was made for: friend 1001 is at table 1001. It would wrap to 0 at index 30000.
    friendInfo.stState.stUserGameState = {.eGameState = state,
                                          .iZoneID = ZONE_ONLINE,
                                          .iRoomID = 3,
                                          .iTableID = static_cast<int32_t>(index % 30'000)};
    return friendInfo;
}

// The friends carry their places in the whole list, not in the page: `pageOf(40, 5, 45)` holds
// friends 40 to 44. `total` is what the server claims for the whole list, whatever the page holds.
TResponseFriends pageOf(int first, int count, int total) {
    TResponseFriends page{.iStartIndex = first, .iTotalCount = total};
    for (int i = first; i < first + count; ++i) page.vecFriends.push_back(friendAt(i));
    return page;
}

/// The lobby's friend list, filled by the model as the server's pages fill it.
class LobbyFriends : public Lobby {
protected:
    LobbyFriends() {
        Routes::get().openJoinedTable = [this](ZoneId zone, bool isSeated) {
            went("joined " + std::to_string(zone) + (isSeated ? " seated" : " watching"));
        };
    }

    // `list` points into the lobby now open, so it is looked up anew each time; the old list goes
    // with the scene that is replaced. It is kept in a member because `ASSERT_TRUE` needs a
    // function that returns nothing.
    void open() {
        openLobby();
        list = dynamic_cast<engine::ListView*>(widget("ListView_mid"));
        ASSERT_TRUE(list);
    }
    /// Puts the friends in the model as the first page of the server would, and tells the lobby.
    void store(const std::vector<TGameFriendInfo>& friends, int total) {
        // Without the clear, the friends would come on top of those from an earlier case or page,
        // and place 0 would not be the first of them. The message goes last, when the model
        // already holds what the rows are made from.
        FriendsInfoModel::Get()->clearFriendsInfo();
        FriendsInfoModel::Get()->setFriendsInfo({.iTotalCount = total, .vecFriends = friends});
        post(MSG_FRIENDS_UPDATED);
    }
    void store(int count, int total) { store(pageOf(0, count, count).vecFriends, total); }

    /// The rows as the list shows them: a friend's place, "up", "down" or "invite".
    std::vector<std::string> rows() const {
        std::vector<std::string> seen;
        for (engine::Widget* row : list->getItems()) {
            if (const int index = LobbyFriendPanel::friendOfRow(row->getTag()); index >= 0) {
                seen.push_back(std::to_string(index));
            } else {
                for (const char* control : {"Button_up", "Button_down", "Button_invite"}) {
                    // Cuts off the seven characters of "Button_", so "Button_down" becomes "down".
                    if (row->seek<engine::Widget>(control)) seen.push_back(std::string(control).substr(7));
                }
            }
        }
        return seen;
    }
    // `last` is included, so ("up", 40, 44, "invite") gives seven entries. An empty `before` is
    // left out, but `after` is always added; a list that ends with a friend has to be written out
    // by hand, as the guest's is.
    static std::vector<std::string> expected(const std::string& before, int first, int last,
                                             const std::string& after) {
        std::vector<std::string> all;
        if (!before.empty()) all.push_back(before);
        for (int i = first; i <= last; ++i) all.push_back(std::to_string(i));
        all.push_back(after);
        return all;
    }
    /// The row of the friend at that place in the model.
    engine::Widget* rowOf(int index) const {
        for (engine::Widget* row : list->getItems()) {
            if (LobbyFriendPanel::friendOfRow(row->getTag()) == index) return row;
        }
        // A friend on another page has no row, even when the model holds them. Paging until a
        // friend appears relies on this null.
        return nullptr;
    }
    /// Scrolls the list to the control, and taps it as the player would.
    void tapInList(engine::Widget* control) {
        ASSERT_TRUE(control);
        const engine::Rect box = list->getWorldBox();
        // Starts from the top each time, so the last scroll position does not matter. The list is
        // tried at 21 places, and the frame after each scroll lets the rows move before they are
        // measured.
        for (int step = 0; step <= 100; step += 5) {
            list->scrollToPercent(static_cast<float>(step));
            runFrame();
            const engine::Point centre = control->getWorldBox().centre();
            // The centre has to be at least 30 inside the list's upper and lower edges, so that
            // the tap does not land on a row that is cut off there.
            if (centre.y > box.y + 30 && centre.y < box.y + box.height - 30) return tap(control);
        }
        FAIL() << "the control does not come into view";
    }
    void tapInList(const char* control) {
        // The first row that has the control wins. That suits the paging and invitation rows; a
        // friend's button, which many rows share, is reached through `rowOf`.
        engine::Widget* found = nullptr;
        for (engine::Widget* row : list->getItems())
            found = found ? found : row->seek<engine::Widget>(control);
        tapInList(found);
    }
    TRequestSitDown awaitJoin() { return kesh::decode<TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN)); }

    engine::ListView* list = nullptr;
};

// A page holds 20 friends, so 45 make 0 to 19, 20 to 39 and 40 to 44. The model has them all from
// the start, and turning a page needs no answer from the server.
TEST_F(LobbyFriends, FortyFiveFriendsMakeThreePages) {
    open();
    store(45, 45);
    EXPECT_EQ(rows(), expected("", 0, 19, "down"));
    tapInList("Button_down");
    EXPECT_EQ(rows(), expected("up", 20, 39, "down"));
    tapInList("Button_down");
    EXPECT_EQ(rows(), expected("up", 40, 44, "invite"));
    tapInList("Button_up");
    EXPECT_EQ(rows(), expected("up", 20, 39, "down"));
    tapInList("Button_up");
    EXPECT_EQ(rows(), expected("", 0, 19, "down"));
    EXPECT_FALSE(widget("empty_tab1"));
}

TEST_F(LobbyFriends, APageThatHasNotComeIsAskedForOnce) {
    open();
    EXPECT_EQ(kesh::decode<TRequestFriends>(awaitRequest(SVRCMD_GET_FRIENDS)).iStartIndex, 0);
    answer(SVRCMD_GET_FRIENDS, pageOf(0, 20, 45));
    EXPECT_EQ(rows(), expected("", 0, 19, "down"));

    engine::Widget* down = list->getItems().back()->seek<engine::Widget>("Button_down");
    tapInList(down);
    // Asked again before the page has come, the server would append the wrong page.
    tap(down);
    const auto asked = kesh::decode<TRequestFriends>(awaitRequest(SVRCMD_GET_FRIENDS));
    EXPECT_EQ(std::tie(asked.iCount, asked.iStartIndex), std::tuple(20, 20));
    answer(SVRCMD_GET_FRIENDS, pageOf(20, 20, 45));
    EXPECT_EQ(rows(), expected("up", 20, 39, "down"));

    tapInList("Button_down");
    // This also proves that the double tap asked once: a second request for the page at 20 would
    // be read here in place of the one at 40.
    EXPECT_EQ(kesh::decode<TRequestFriends>(awaitRequest(SVRCMD_GET_FRIENDS)).iStartIndex, 40);
    // With no answer in time, the list stays at the page it shows, and may ask again.
    runFor(10.5);
    // The unanswered request did not turn the page, so the row with "Button_down" is still there
    // to tap.
    tapInList("Button_down");
    EXPECT_EQ(kesh::decode<TRequestFriends>(awaitRequest(SVRCMD_GET_FRIENDS)).iStartIndex, 40);
    answer(SVRCMD_GET_FRIENDS, pageOf(40, 5, 45));
    EXPECT_EQ(rows(), expected("up", 40, 44, "invite"));
}

/// What an empty list shows: the invitation, except to a guest, who may be told that it is empty.
TEST_F(LobbyFriends, AnEmptyListInvitesUnlessThePlayerIsAGuest) {
    // The flag is tried both ways for a guest alone, where it decides whether the list says that
    // it is empty.
    const std::tuple<LoginType, bool, std::vector<std::string>, bool> cases[] = {
        {LOGIN_TYPE_PIM, false, {"invite"}, false},
        {LOGIN_TYPE_NQ, true, {"invite"}, false},
        {LOGIN_TYPE_GUEST, false, {}, false},
        {LOGIN_TYPE_GUEST, true, {}, true},
    };
    for (const auto& [login, flag5, shown, saysEmpty] : cases) {
        SCOPED_TRACE(testing::Message() << login << " " << flag5);
        account.loginType = login;
        LoginModel::Get()->loginFlag5 = flag5;
        open();
        store(0, 0);
        EXPECT_EQ(rows(), shown);
        EXPECT_EQ(widget("empty_tab1") != nullptr, saysEmpty);
    }
    // A guest's last page ends with the friends.
    open();
    // The login is still that of the last case, a guest, so no invitation row follows the three
    // friends.
    store(3, 3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(LobbyFriends, TheInvitationRowAsksToInvite) {
    account.loginType = LOGIN_TYPE_NQ;
    open();
    store(0, 0);
    for (const char* control : {"Button_invite", "ImageView_yaoQing"}) {
        tapInList(control);
        ASSERT_TRUE(reads("去邀请好友一起玩吧!")) << control;
        press("comm_btn2");
    }
    EXPECT_EQ(account.invitations.size(), 2u);
}

/// What each row says of what the friend is doing, and which button it offers.
TEST_F(LobbyFriends, EachRowShowsWhatTheFriendIsDoing) {
    struct Case {
        E_GAME_STATE state;
        bool isOnline;
        const char* button;  // "" for none
        const char* says;
    };
    using namespace GameState;
    const Case cases[] = {
        {GAME_STATE_WAITING, true, "Button_follow", "等待开局..."},
        {GAME_STATE_WAITING_4, true, "Button_follow", "等待开局..."},
        {GAME_STATE_PLAYING, true, "Button_look", ""},
        {GAME_STATE_WATCHING, true, "Button_look", "正在旁观..."},
        {GAME_STATE_CONTEST_PLAYING, true, "Button_look", "比赛中..."},
        {GAME_STATE_CONTEST_SIGNUP, true, "", "报名中..."},
        {GAME_STATE_NONE, true, "", "闲逛中..."},
        // Away, whatever the state says: the time since they were last seen.
        {GAME_STATE_WAITING, false, "", "3小时前"},
    };
    std::vector<TGameFriendInfo> friends;
    for (const Case& each : cases) {
        friends.push_back(friendAt(static_cast<int>(friends.size()), each.state));
        friends.back().stState.stPlayerState.iOnline = each.isOnline ? 1 : 0;
        // Three hours and a minute ago, 10860 seconds. The extra minute keeps the time clear of
        // the edge between two and three whole hours.
        friends.back().stState.stPlayerState.lLastOnlineTime =
            std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::wallTime().time_since_epoch())
                .count() -
            3 * 3600 - 60;
    }
    // Eight characters are too long for the label, so the row shows the beginning and three dots.
    // The check leaves open where the cut falls.
    friends[0].sNickName = "梅花开满园春意浓";
    open();
    store(friends, static_cast<int>(friends.size()));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& each = cases[i];
        SCOPED_TRACE(testing::Message() << each.state << " " << each.isOnline);
        engine::Widget* row = rowOf(i);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->seek<engine::Text>("Label_state")->getString(), each.says);
        EXPECT_EQ(row->seek<engine::Text>("Label_jifen")->getString(), std::to_string(100 + i));
        for (const char* button : {"Button_follow", "Button_look"}) {
            auto* found = row->seek<engine::Widget>(button);
            // A button that is missing, hidden or not touchable counts as not offered. Where the
            // case names none, the comparison is false for both buttons, so neither may be
            // offered.
            EXPECT_EQ(found && found->isVisible() && found->isTouchEnabled(),
                      std::string(button) == each.button)
                << button;
        }
    }
    const std::string nick = rowOf(0)->seek<engine::Text>("Label_nick")->getString();
    EXPECT_TRUE(nick.starts_with("梅花") && nick.ends_with("...")) << nick;
    EXPECT_EQ(rowOf(1)->seek<engine::Text>("Label_nick")->getString(), "牌友1");
}

/// Following and watching ask the same; the server's answer alone says whether the player sits or watches.
TEST_F(LobbyFriends, FollowAndWatchSendTheSameJoin) {
    // The button and the outcome are crossed on purpose: following may end in watching, and
    // watching in a seat.
    const std::tuple<E_GAME_STATE, const char*, bool> cases[] = {
        {GameState::GAME_STATE_WAITING, "Button_follow", true},
        {GameState::GAME_STATE_PLAYING, "Button_look", false},
        {GameState::GAME_STATE_WAITING, "Button_follow", false},
        {GameState::GAME_STATE_WATCHING, "Button_look", true},
    };
    for (const auto& [state, button, isSeated] : cases) {
        SCOPED_TRACE(button);
        open();
        store({friendAt(0), friendAt(1, state)}, 2);
        // Cleared so that the friend's uin found after the tap can only have come from that tap.
        GameInfoModel::Get()->followedUin = 0;
        tapInList(rowOf(1)->seek<engine::Widget>(button));
        const TRequestSitDown join = awaitJoin();
        EXPECT_EQ(join.nMode, TarenZoneProto::SIT_MODE_JOIN);
        EXPECT_EQ(std::tie(join.nAreaID, join.nRoomID, join.nTableID), std::tuple(ZONE_ONLINE, 3, 1));
        EXPECT_EQ(std::tie(join.stFriendTableInfo.uUin, join.stFriendTableInfo.iOpenPlatType),
                  std::tuple(kFirstFriend + 1, 2));
        EXPECT_EQ(GameInfoModel::Get()->followedUin, kFirstFriend + 1);
        EXPECT_EQ(wentTo, "");

        TarenZoneProto::TResponseSitDown answerOfServer = fullTable();
        // The answer names another zone than the request did, which shows that the table opened
        // and `BaseGame::zoneID` follow the answer and not the friend's record.
        answerOfServer.nAreaID = ZONE_FRIEND_10;
        answerOfServer.nMode = TarenZoneProto::SIT_MODE_JOIN;
        if (!isSeated) {
            answerOfServer.nSeatID = 100;
            // The user is copied to the viewers before the seat gets another uin. The other way
            // round, the viewer would be 600 and the user nowhere in the answer.
            answerOfServer.vecViewerInfos = {answerOfServer.vecPlayerInfos[kMe]};
            answerOfServer.vecPlayerInfos[kMe].tUserID.uUin = 600;
        }
        answer(SVRCMD_SIT_DOWN, answerOfServer);
        EXPECT_EQ(std::exchange(wentTo, ""),
                  "joined " + std::to_string(ZONE_FRIEND_10) + (isSeated ? " seated" : " watching"));
        EXPECT_EQ(BaseGame::zoneID, ZONE_FRIEND_10);
    }
}

TEST_F(LobbyFriends, AContestTableIsOnlyForAFollowedFriend) {
    // Both 0 and `kNoUin` stand for following nobody, so with either the contest table must not
    // open.
    for (const uint32_t followed : {0u, GameInfoModel::kNoUin, kFirstFriend}) {
        SCOPED_TRACE(followed);
        open();
        GameInfoModel::Get()->followedUin = followed;
        TarenZoneProto::TResponseSitDown contest = fullTable();
        contest.nAreaID = ZONE_CONTEST;
        answer(SVRCMD_SIT_DOWN, contest);
        const bool isFollowed = followed == kFirstFriend;
        EXPECT_EQ(std::exchange(wentTo, ""), isFollowed ? "joined 2 seated" : "");
        EXPECT_EQ(dynamic_cast<StartScene*>(scene()) != nullptr, true);
        // The zone is taken over even where the table does not open.
        EXPECT_EQ(BaseGame::zoneID, ZONE_CONTEST);
    }
}

/// The Nth friend's buttons act on that friend, however long the list.
TEST_F(LobbyFriends, ARowsButtonActsOnItsFriendInALongList) {
    // Even places wait and offer "Button_follow", odd ones play and offer "Button_look". With 1030
    // friends the page from 1000 is not the last, so it still ends with "down".
    std::vector<TGameFriendInfo> friends;
    for (int i = 0; i < 1030; ++i) {
        friends.push_back(
            friendAt(i, i % 2 == 0 ? GameState::GAME_STATE_WAITING : GameState::GAME_STATE_PLAYING));
    }
    open();
    store(friends, static_cast<int>(friends.size()));
    while (!rowOf(1000)) tapInList("Button_down");
    EXPECT_EQ(rows(), expected("up", 1000, 1019, "down"));

    for (const auto& [index, button] : {std::pair(1000, "Button_follow"), std::pair(1001, "Button_look"),
                                        std::pair(1018, "Button_follow")}) {
        tapInList(rowOf(index)->seek<engine::Widget>(button));
        const TRequestSitDown join = awaitJoin();
        EXPECT_EQ(join.stFriendTableInfo.uUin, kFirstFriend + static_cast<uint32_t>(index)) << button;
        EXPECT_EQ(join.nTableID, index);
        EXPECT_EQ(GameInfoModel::Get()->followedUin, kFirstFriend + static_cast<uint32_t>(index));
    }
    // A row chosen far down the list is its own friend's too.
    tapInList(rowOf(1005));
    EXPECT_EQ(wentTo, "player 牌友1005 1105");
    EXPECT_EQ(LobbyFriendPanel::friendOfButton(LobbyFriendPanel::kPageDownTag), -1);
}

/// Choosing a friend closes another player's open card, unless the friend's record lets the two stand
/// together.
TEST_F(LobbyFriends, AChosenFriendClosesAnotherPlayersCardUnlessMarkedToStayBesideIt) {
    const TPlayerInfo me{.tUserID = {.uUin = kUin}, .sName = "牌友"};
    PlayerInfoModel::Get()->setPlayerInfoData(&me);
    for (const bool staysBeside : {false, true}) {
        SCOPED_TRACE(staysBeside);
        open();
        std::vector<TGameFriendInfo> friends{friendAt(0), friendAt(1)};
        friends[1].bFriendFlag7 = staysBeside;
        store(friends, 2);
        lobby().onClickOtherInfo();
        // Cards are told by their type, while `panels()` counts scenes that are exactly
        // `BaseScene`, so neither count takes in the other's pop-ups.
        const auto cards = [&] {
            return std::ranges::count_if(scene()->getChildren(), [](const auto& child) {
                return dynamic_cast<otherPlayerInfoScene*>(child.get()) != nullptr;
            });
        };
        ASSERT_EQ(cards(), 1);
        // The card's dim would take the tap on the list, and close the card by itself.
        widget("background")->setTouchEnabled(false);
        tapInList(rowOf(1));
        EXPECT_EQ(std::exchange(wentTo, ""), "player 牌友1 101");
        EXPECT_EQ(cards(), staysBeside ? 1 : 0);
        EXPECT_EQ(panels(), 1);
        // A second choice replaces the friend's panel.
        tapInList(rowOf(0));
        EXPECT_EQ(std::exchange(wentTo, ""), "player 牌友0 100");
        EXPECT_EQ(panels(), 1);
    }
}

/// A player whom an invitation woke sits down at the inviter's table, after leaving any other.
TEST_F(LobbyFriends, AnInvitedPlayerLeavesTheirTableAndSitsAtTheInvitersTable) {
    for (const bool isSeated : {true, false}) {
        SCOPED_TRACE(isSeated);
        if (isSeated) {
            answer(SVRCMD_SIT_DOWN, fullTable());
        } else {
            GameInfoModel::Get()->clearAllInfo();
        }
        // The invitation has to be in the model before the lobby opens, since the lobby acts on it
        // without a tap. The parts are the inviter's uin, two ones for platform and zone, then
        // room 3, the password and table 12.
        InviteModel::Get()->fromString("8001-1-1-3-secret-12");
        openLobby(0);

        std::vector<SvrCmdId> asked;
        TarenCommProto::TPackage package;
        do {
            package = server.awaitPackage();
            // Every command up to the join is kept, and reading stops there. A stand-up counted
            // below was therefore sent before the sit-down; one sent after it would be missed and
            // fail the seated case.
            asked.push_back(static_cast<SvrCmdId>(package.stMsg.stHead.iCmd));
        } while (asked.back() != SVRCMD_SIT_DOWN);
        EXPECT_EQ(std::ranges::count(asked, SVRCMD_STAND_UP), isSeated ? 1 : 0);
        const auto join = kesh::decode<TRequestSitDown>(bodyOf(package));
        EXPECT_EQ(join.nMode, TarenZoneProto::SIT_MODE_JOIN);
        EXPECT_EQ(std::tie(join.nAreaID, join.nRoomID, join.nTableID, join.sPassword),
                  std::tuple(1, 3, 12, std::string("secret")));
        EXPECT_EQ(std::tie(join.stFriendTableInfo.uUin, join.stFriendTableInfo.iOpenPlatType),
                  std::tuple(8001u, 1));
        // The invitation is used up by the join, so a lobby opened later does not follow it again.
        EXPECT_FALSE(InviteModel::Get()->hasInviteInfo());
    }
}

}  // namespace
