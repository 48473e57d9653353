// The four profile panels: what they show of a record, which follow and block buttons the relation gives,
// what closes them, and the requests that they send.

#include "net/models/PlayerInfoModel.h"
#include "net/proto/LoginProto.h"
#include "scenes/OnlineTable.h"
#include "scenes/common/MatchPlayerInfoScene.h"
#include "scenes/common/MyInfoScene.h"
#include "scenes/common/PlayerInfoScene.h"
#include "scenes/common/otherPlayerInfoScene.h"
#include "support/ScriptedScene.h"
#include "ui/DialogIds.h"
#include "util/Utils.h"

namespace {

using TarenCommProto::TPlayerInfo;
using TarenCommProto::UserRelationInfo;

// The value lies above 2147483647, so a uin that passes through a signed 32-bit number turns
// negative and fails the comparisons with std::to_string(kOther). The tests also use kOther + 1 as
// a second player, which still fits in uint32_t.
constexpr uint32_t kOther = 4'000'000'007;
constexpr uint32_t kComputer = 2;

// The open id is built from the uin, so records of two players differ in both. The two platform
// types differ from each other, so a request that swaps them fails sameId. Game counts are left at
// their defaults, and each test sets the ones that it needs.
TPlayerInfo recordOf(uint32_t uin, const std::string& name = "青松") {
    return {.tUserID = {.uUin = uin,
                        .sOpenID = "open-" + std::to_string(uin),
                        .iOpenPlatType = 1,
                        .iMobilePlatType = 2},
            .sName = name,
            .lPoints = 1280};
}

// Compares all four parts, because a request that carries the right uin with an old or empty open
// id must still count as wrong.
bool sameId(const TarenCommProto::TUserID& one, const TarenCommProto::TUserID& other) {
    return one.uUin == other.uUin && one.sOpenID == other.sOpenID &&
           one.iOpenPlatType == other.iOpenPlatType && one.iMobilePlatType == other.iMobilePlatType;
}

// Maps named arguments onto the numbered flags by position: relation(false, true, false, true)
// sets bRelation1 and bRelation3, a player who is both followed and blocked. The flags are
// independent, so the tests can combine them to see which one wins.
UserRelationInfo relation(bool me, bool following, bool follower, bool blocked, bool fixed = false) {
    return {.bRelation0 = me,
            .bRelation1 = following,
            .bRelation2 = follower,
            .bRelation3 = blocked,
            .bRelation4 = fixed};
}

/// The panels over a plain owner, which removes them when they report their closing, as the lobby and the
/// tables do.
class ProfilePanels : public OnlineTable {
protected:
    // The zone is shared by the whole process and some tests change it. A new fixture is built for
    // each test, so setting it here keeps one test's zone out of the next.
    ProfilePanels() {
        owner = engine::create<ScriptedScene>(journal, "owner");
        director.replaceScene(owner);
        runFrame();
        BaseGame::zoneID = ZONE_ONLINE;
    }

    // Opens a panel the way its openers do and waits until it can be tapped. The owner scene holds
    // the panel, so the returned plain pointer is good only until the panel is removed; a test
    // that looks at a panel after it closes must hold a RefPtr of its own.
    template <class Panel>
    Panel* openPanel() {
        Panel* panel = Panel::create();
        EXPECT_TRUE(panel);
        // EXPECT_TRUE records the failure but goes on, and ASSERT_TRUE cannot be used in a
        // function that returns a value, so the null case leaves here by hand.
        if (!panel) return nullptr;
        // Closing is reported to the closer, while the scene that holds the panel is the owner.
        // That keeps closing events in closer.events, apart from the messages that the owner
        // writes to the journal.
        panel->m_pOwnerScene = &closer;
        owner->addChild(panel, 100);
        runFor(0.5);  // the card has grown to its size
        return panel;
    }

    // A missing label gives "(none)" and not a null access, so a renamed widget shows up as a
    // readable mismatch. It also differs from a label that exists and is empty.
    std::string textOf(const BaseScene& panel, const char* name) const {
        auto* label = panel.getNodeByName<engine::Text>(name);
        return label ? label->getString() : "(none)";
    }
    // A button counts as offered only when it exists, is visible and takes touches. Since a
    // missing widget gives false, a check that a button is not offered passes for a wrong name
    // too; the tests pair it with cases where the same name must be offered.
    static bool isOffered(const BaseScene& panel, const char* name) {
        const engine::Widget* widget = panel.getNodeByName(name);
        return widget && widget->isVisible() && widget->isTouchEnabled();
    }

    /// The server's relation with that player, as the session stores it and tells the scenes.
    void relate(uint32_t uin, const UserRelationInfo& flags) {
        // The uin is given apart from the flags, so a test can also deliver a relation that
        // belongs to someone other than the player on the panel.
        PlayerInfoModel::Get()->setPlayerRelationInfoData({.uUin = uin, .stRelation = flags});
        settle();
    }
    /// Nothing more is asked of the server than what the test can see: a marker request comes next.
    void expectNoMoreRequests() {
        // The marker is sent last, so a request sent before it would come back first and fail the
        // comparison. Commands that a test expects must be taken from the server before this call,
        // or the oldest of them is found here in place of the marker.
        sdk.requestAreaList();
        EXPECT_EQ(server.awaitCommand(), SVRCMD_AREA_LIST);
    }

    /// Removes a panel that reports its closing, and writes down the event.
    struct Closer : BaseScene {
        // Removing the panel can free it when nobody else holds a reference, so the event is
        // written down first and the panel is not touched after removePopUp.
        void notifyEvent(BaseScene* from, int event, int) override {
            events.push_back(event);
            removePopUp(from);
        }
        // Events add up over the whole test. A test that checks single steps clears the list
        // before each of them.
        std::vector<int> events;
    };

    // Messages that reach the owner leave lines here such as "owner " and the message number. A
    // test counts them to see whether an open panel let a message through to the scene below.
    ScriptedScene::Journal journal;
    ScriptedScene* owner = nullptr;
    Closer closer;
};

// The same record goes through different arithmetic on each panel. Two wins in three games are
// 66.67 percent: the detail panel drops the fraction and shows 66%, the own profile rounds to two
// decimals. A record without games must give 0% on both and not divide by zero.
TEST_F(ProfilePanels, EachPanelWritesTheFiguresOfARecordInItsOwnWay) {
    TPlayerInfo none = recordOf(kOther);
    TPlayerInfo twoOfThree = recordOf(kOther);
    twoOfThree.iWinCount = 2;
    twoOfThree.iLoseCount = 1;
    TPlayerInfo contests = recordOf(kOther);
    // Contest skill is stored in hundredths of a percent, so 1234 shows as 12.34%. The weekly
    // value 5 must become 0.05%, which catches a format that loses the zero after the point.
    contests.iContestSkillScore = 1234;
    contests.iContestWeekSkillScore = 5;
    contests.iContestRoundCount = 40;
    contests.iContestQiaoB = 7;
    TPlayerInfo mixed = recordOf(kOther);
    // One win, one draw and one abandoned game make three games, hence 33%. If draws and abandoned
    // games were left out, the same record would show 100%.
    mixed.iWinCount = 1;
    mixed.iEqualCount = 1;
    mixed.iEscCount = 1;

    enum Kind { DETAIL, CONTEST, MINE };
    // The contest panel uses widget names of the detail panel for other figures: there
    // Label_winPercent2 holds the number of rounds and Label_winNum the weekly skill. The expected
    // texts follow the panel, not the widget's name.
    const struct {
        Kind kind;
        // A reference, so the records above must outlive the table, and a change to one of them
        // would change every case that uses it.
        const TPlayerInfo& record;
        const char* widget;
        const char* shows;
    } cases[] = {
        {DETAIL, none, "Label_winPercent2", "0%"},
        {MINE, none, "Label_shengLvNum", "0%"},
        {DETAIL, twoOfThree, "Label_winPercent2", "66%"},
        {MINE, twoOfThree, "Label_shengLvNum", "66.67%"},
        {DETAIL, twoOfThree, "Label_paijuNum", "3"},
        {MINE, twoOfThree, "lianWangJuShu", "3"},
        // Draws and abandoned games count among the games.
        {DETAIL, mixed, "Label_winPercent2", "33%"},
        {MINE, mixed, "Label_shengLvNum", "33.33%"},
        {CONTEST, contests, "Label_paijuNum", "12.34%"},
        {CONTEST, contests, "Label_winNum", "0.05%"},
        {CONTEST, contests, "Label_winPercent2", "40"},
        {CONTEST, contests, "Label_escNum", "7"},
        {MINE, contests, "Label_shengLvNum2", "12.34%"},
        {MINE, contests, "weekSkill", "0.05%"},
        {MINE, contests, "qiaoBNum", "7"},
        {DETAIL, none, "Label_scoreNum", "1280"},
        {MINE, none, "lianWangJiFen", "1280"},
        {DETAIL, none, "Label_levelNum", "黑桃中级大师"},
        {MINE, none, "Label_levelNum", "黑桃中级大师"},
    };
    for (const auto& [kind, record, widget, shows] : cases) {
        SCOPED_TRACE(testing::Message() << kind << " " << widget);
        BaseScene* panel = nullptr;
        if (kind == DETAIL) {
            auto* detail = openPanel<PlayerInfoScene>();
            ASSERT_TRUE(detail && detail->showPlayerInfo(&record, true));
            panel = detail;
        } else if (kind == CONTEST) {
            auto* contest = openPanel<MatchPlayerInfoScene>();
            ASSERT_TRUE(contest && contest->showPlayerInfo(&record, true));
            panel = contest;
        } else {
            auto* mine = openPanel<MyInfoScene>();
            ASSERT_TRUE(mine);
            mine->setDetailInfo(&record);
            panel = mine;
        }
        runFrame();
        EXPECT_EQ(textOf(*panel, widget), shows);
        // Each case gets a new panel. The owner held this one, so the pointer must not be used
        // after this line.
        panel->removeFromParent();
    }
}

// A record's name is cut after five characters and a friend row's name after fifteen, each
// followed by three dots. A name of nothing but emoji would leave no text, so the uin stands in on
// either path, and on the own profile as well.
TEST_F(ProfilePanels, ANameIsCutToItsRoomAndOneOfOnlyEmojiGivesTheUin) {
    // Seventeen characters, longer than both limits, so each path has to cut and shows its own
    // limit.
    const std::string longName = "一二三四五六七八九十甲乙丙丁戊己庚";
    const struct {
        std::string name;
        bool fromFriendRow;
        std::string shows;
    } cases[] = {
        {longName, false, "一二三四五..."},
        {longName, true, "一二三四五六七八九十甲乙丙丁戊..."},
        {"😀🎉😀", false, std::to_string(kOther)},
        {"😀🎉😀", true, std::to_string(kOther)},
    };
    for (const auto& [name, fromFriendRow, shows] : cases) {
        SCOPED_TRACE(name);
        auto* panel = openPanel<PlayerInfoScene>();
        ASSERT_TRUE(panel);
        const TPlayerInfo record = recordOf(kOther, name);
        if (fromFriendRow) {
            panel->showPlayerInfoFriend({.uUin = kOther, .sNickName = name});
        } else {
            panel->showPlayerInfo(&record, true);
        }
        EXPECT_EQ(textOf(*panel, "Label_nick"), shows);
        panel->removeFromParent();
    }
    auto* mine = openPanel<MyInfoScene>();
    const TPlayerInfo me = recordOf(kUin, "🎉");
    mine->setDetailInfo(&me);
    EXPECT_EQ(textOf(*mine, "Label_nickNum"), std::to_string(kUin));
}

// Opening from a friend row sends two requests, the record first and the relation second, and
// fills in the figures when the record comes. The row's eight characters would be cut on the
// record's path and the record has another name, so the unchanged label shows that the row's name
// was kept.
TEST_F(ProfilePanels, AFriendKeepsTheListsNameWhenTheirRecordArrivesAndTheFiguresFillIn) {
    auto* panel = openPanel<PlayerInfoScene>();
    ASSERT_TRUE(panel->showPlayerInfoFriend(
        {.uUin = kOther, .sOpenID = "friend-open", .iOpenPlatType = 1, .sNickName = "一二三四五六七八"}));
    const auto asked = kesh::decode<TarenZoneProto::TRequestUserInfo>(awaitRequest(SVRCMD_USER_INFO));
    EXPECT_EQ(asked.uUin, kOther);
    EXPECT_EQ(asked.sOpenID, "friend-open");
    const auto relationAsked =
        kesh::decode<TarenZoneProto::TRequestGetRelation>(awaitRequest(SVRCMD_GET_RELATION));
    EXPECT_EQ(relationAsked.uUin, kOther);
    EXPECT_FALSE(panel->getNodeByName("Label_scoreNum")->isVisible()) << "nothing is known before the record";

    TPlayerInfo record = recordOf(kOther, "别名");
    record.iWinCount = 3;
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = record});
    EXPECT_EQ(textOf(*panel, "Label_nick"), "一二三四五六七八");
    EXPECT_EQ(textOf(*panel, "Label_winNum"), "3");
    EXPECT_TRUE(panel->getNodeByName("Label_scoreNum")->isVisible());

    // The follow request names the player by all four ids, which the record brought.
    relate(kOther, relation(false, false, false, false));
    ASSERT_TRUE(isOffered(*panel, "Button_2"));
    tap(panel->getNodeByName("Button_2"));
    const auto follow = kesh::decode<TarenZoneProto::TRequestFollow>(awaitRequest(SVRCMD_ADD_FOLLOW));
    // The friend row carried "friend-open" and no mobile platform type, while the record has
    // "open-4000000007" and 2. A match on all four parts therefore shows that the request took its
    // ids from the record.
    EXPECT_TRUE(sameId(follow.tUserID, record.tUserID));
    EXPECT_TRUE(isOffered(*panel, "Button_2")) << "the buttons change with the next relation only";
}

// A record update goes to whichever panel is open, so the panel compares the uin before it shows
// anything. It takes the message in either case, and the scene below does not get it.
TEST_F(ProfilePanels, TheDetailPanelTakesNewsOfRecordsAndShowsOnlyThatOfItsPlayer) {
    auto* panel = openPanel<PlayerInfoScene>();
    const TPlayerInfo record = recordOf(kOther, "青松");
    panel->showPlayerInfo(&record, true);

    // Another player's record, looked up for some other screen, leaves the panel alone.
    TPlayerInfo stranger = recordOf(kOther + 1, "路人");
    stranger.lPoints = 7;
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = stranger});
    EXPECT_EQ(textOf(*panel, "Label_nick"), "青松");
    EXPECT_EQ(textOf(*panel, "Label_scoreNum"), "1280");
    EXPECT_EQ(std::ranges::count(journal, "owner " + std::to_string(MSG_PLAYER_INFO_UPDATED)), 0)
        << "the opener hears nothing of it";

    // Same player, only the points differ, so the change from 1280 to 1300 can come from this
    // answer alone.
    TPlayerInfo newer = record;
    newer.lPoints = 1300;
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = newer});
    EXPECT_EQ(textOf(*panel, "Label_scoreNum"), "1300");

    // The own record, opened from the own seat, follows the own profile.
    const TPlayerInfo me = recordOf(kUin, "小梅");
    // The open panel is given another player without being closed. From here on it must follow
    // kUin, which the next answer, with 5 points, shows.
    panel->showPlayerInfo(&me, false);
    TPlayerInfo myNewer = me;
    myNewer.lPoints = 5;
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = myNewer});
    EXPECT_EQ(textOf(*panel, "Label_scoreNum"), "5");

    // The other panels take the news too, and change nothing for it.
    panel->removeFromParent();
    auto* mine = openPanel<MyInfoScene>();
    mine->setDetailInfo(&me);
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = myNewer});
    // The own profile keeps the 1280 that setDetailInfo gave it, although the answer says 5: it
    // takes the message but does not redraw from it.
    EXPECT_EQ(textOf(*mine, "lianWangJiFen"), "1280");
    // The journal was never cleared, so this zero covers all four answers of the test.
    EXPECT_EQ(std::ranges::count(journal, "owner " + std::to_string(MSG_PLAYER_INFO_UPDATED)), 0);
}

// Button_2 follows and Button_1 unfollows, and at most one of them shows. The following flag picks
// between them, but several things hide both: the server's "me" flag, a block, the player's own
// uin, the computer's table, and watching a contest. The blocked case also has the following flag
// set, so it shows that the block wins.
TEST_F(ProfilePanels, TheRelationDecidesTheFollowButtonsOfTheDetailPanels) {
    const struct {
        const char* why;
        bool contest;
        ZoneId zone;
        uint32_t uin;
        UserRelationInfo flags;
        bool watching;
        bool follow, unfollow;
    } cases[] = {
        {"a stranger", false, ZONE_ONLINE, kOther, relation(false, false, false, false), false, true, false},
        {"one followed", false, ZONE_ONLINE, kOther, relation(false, true, false, false), false, false, true},
        {"a follower", false, ZONE_ONLINE, kOther, relation(false, false, true, false), false, true, false},
        {"the server says it is me", false, ZONE_ONLINE, kOther, relation(true, false, false, false), false,
         false, false},
        {"one blocked", false, ZONE_ONLINE, kOther, relation(false, true, false, true), false, false, false},
        {"my own seat", false, ZONE_ONLINE, kUin, relation(false, false, false, false), false, false, false},
        {"the computer's table", false, ZONE_SINGLE, kComputer, relation(false, false, false, false), false,
         false, false},
        {"a contest", true, ZONE_CONTEST, kOther, relation(false, true, false, false), false, false, true},
        {"a contest, watched", true, ZONE_CONTEST, kOther, relation(false, true, false, false), true, false,
         false},
        {"a contest, watched", true, ZONE_CONTEST, kOther, relation(false, false, false, false), true, false,
         false},
    };
    for (const auto& [why, contest, zone, uin, flags, watching, follow, unfollow] : cases) {
        SCOPED_TRACE(why);
        // The zone and the watching flag are shared by the whole process, so each case sets both
        // and none depends on the case before it.
        BaseGame::zoneID = zone;
        GameInfoModel::Get()->isWatching = watching;
        BaseScene* panel = nullptr;
        const TPlayerInfo record = recordOf(uin);
        if (contest) {
            auto* detail = openPanel<MatchPlayerInfoScene>();
            detail->showPlayerInfo(&record, true);
            panel = detail;
        } else {
            auto* detail = openPanel<PlayerInfoScene>();
            detail->showPlayerInfo(&record, true);
            panel = detail;
        }
        // Until the relation arrives the panel cannot know which button fits, so it offers
        // neither, also for a player who will turn out to be followed.
        EXPECT_FALSE(isOffered(*panel, "Button_2") || isOffered(*panel, "Button_1")) << "before the relation";
        relate(uin, flags);
        EXPECT_EQ(isOffered(*panel, "Button_2"), follow);
        EXPECT_EQ(isOffered(*panel, "Button_1"), unfollow);
        // The answer about another player, whom the table asked about, is not this panel's.
        relate(uin + 1, relation(false, !flags.bRelation1, false, false));
        // The other player's flags had the opposite following value. Had the panel taken them, a
        // stranger's follow button would now be an unfollow button, or the other way round.
        EXPECT_EQ(isOffered(*panel, "Button_2"), follow);
        EXPECT_EQ(isOffered(*panel, "Button_1"), unfollow);
        panel->removeFromParent();
    }
    // The fixture's constructor sets only the zone, so the watching flag is put back by hand for
    // the tests that run later.
    GameInfoModel::Get()->isWatching = false;
}

// Both records carry the same picture name and are shown in the same zone, so only the player
// decides where the head comes from. The test tells the pictures apart by the colour drawn at the
// centre of the head.
TEST_F(ProfilePanels, AComputerPlayersHeadIsAPictureOfTheApp) {
    BaseGame::zoneID = ZONE_SINGLE;
    auto* panel = openPanel<PlayerInfoScene>();
    TPlayerInfo computer = recordOf(kComputer, "Ruby");
    computer.sHeadUrl = "headicon_2.png";
    panel->showPlayerInfo(&computer, false);
    auto* head = panel->getNodeByName<engine::ImageView>("ImageView_head");
    const engine::Size size = head->getContentSize();
    // The colour is read from what was drawn, so a frame must pass after the record is set.
    runFrame();
    const engine::Color3B computerColour = colorAt(head->getWorldBox().centre());

    TPlayerInfo someone = recordOf(kOther);
    someone.sHeadUrl = "headicon_2.png";  // anyone else's head comes from the web, and the default stands in
    panel->showPlayerInfo(&someone, false);
    runFrame();
    EXPECT_NE(colorAt(head->getWorldBox().centre()), computerColour);
    EXPECT_EQ(head->getContentSize(), size) << "a head keeps the size of the layout";
}

// After the answer to a follow or block request, the panel asks the server for the relation again
// and does not work out the new one itself. The detail panel does so for result 0 and for a
// refusal; the contest panel does so only for 0.
TEST_F(ProfilePanels, AFollowAnswerAsksForTheRelationAgainExceptAContestPanelsFailure) {
    const TPlayerInfo record = recordOf(kOther);
    const struct {
        bool contest;
        MsgId answer;
        int result;
        bool asksAgain;
    } cases[] = {
        {false, MSG_FOLLOW_RESULT, 0, true}, {false, MSG_UNFOLLOW_RESULT, 1, true},
        {false, MSG_BLOCK_RESULT, 1, true},  {true, MSG_UNBLOCK_RESULT, 0, true},
        {true, MSG_FOLLOW_RESULT, 1, false}, {true, MSG_UNFOLLOW_RESULT, 0, true},
    };
    for (const auto& [contest, answerId, result, asksAgain] : cases) {
        SCOPED_TRACE(testing::Message() << contest << " " << answerId << " " << result);
        BaseScene* panel = nullptr;
        if (contest) {
            auto* detail = openPanel<MatchPlayerInfoScene>();
            detail->showPlayerInfo(&record);
            // The contest panel asks for the player's record before the relation, and the detail
            // panel asks for the relation alone. Taking this command here lets both go on with the
            // same check.
            EXPECT_EQ(server.awaitCommand(), SVRCMD_USER_INFO);
            panel = detail;
        } else {
            auto* detail = openPanel<PlayerInfoScene>();
            detail->showPlayerInfo(&record);
            panel = detail;
        }
        // The request made on opening has to be taken now, or it would pass for the one that the
        // posted answer should cause.
        EXPECT_EQ(server.awaitCommand(), SVRCMD_GET_RELATION);
        post(answerId, result);
        if (asksAgain) {
            const auto asked =
                kesh::decode<TarenZoneProto::TRequestGetRelation>(awaitRequest(SVRCMD_GET_RELATION));
            EXPECT_EQ(asked.uUin, kOther);
            EXPECT_EQ(asked.sOpenID, record.tUserID.sOpenID);
        }
        expectNoMoreRequests();
        panel->removeFromParent();
    }
}

// Texts and the card's edge count as outside, so a tap on Label_winNum closes the panel, while the
// name, the picture behind it and the buttons keep it open.
TEST_F(ProfilePanels, OnlyTheCardsPictureAndItsButtonsKeepADetailPanelOpen) {
    const TPlayerInfo record = recordOf(kOther);
    const struct {
        const char* where;
        bool closes;
    } cases[] = {{"ImageView_bg", false}, {"Label_nick", false}, {"Button_2", false},
                 {"Label_winNum", true},  {"Panel_midBg", true}, {"", true}};
    for (const auto& [where, closes] : cases) {
        SCOPED_TRACE(where);
        closer.events.clear();
        auto* panel = openPanel<PlayerInfoScene>();
        const engine::RefPtr<BaseScene> kept(panel);  // the owner lets go of it when it closes
        panel->showPlayerInfo(&record);
        // The follow button is offered only after a relation, so without this step the Button_2
        // case would tap a place where no button takes the touch.
        relate(kOther, relation(false, false, false, false));
        const engine::Widget* target = *where ? panel->getNodeByName(where) : nullptr;
        const std::string name = where;
        // The card's own edge lies beside the tiles, below its picture; "" is the dim beside the card.
        engine::Point point{20, 20};
        if (name == "Panel_midBg") {
            point = panel->getNodeByName(where)->getWorldBox().origin() + engine::Point{12, 12};
        } else if (target) {
            point = target->getWorldBox().centre();
        }
        tap(point);
        // Compares the whole list, so a tap that reports the closing twice fails as well.
        EXPECT_EQ(closer.events, closes ? std::vector<int>{DLG_EVT_PROFILE_CLOSED} : std::vector<int>{});
        EXPECT_EQ(panel->getParent() != nullptr, !closes);
        if (panel->getParent()) panel->removeFromParent();
    }
}

// A return of 1 means that the panel used the key, and 0 that it left it to others. The first
// three panels are gone after their call, so their pointers are not used again and the check
// relies on the three recorded events.
TEST_F(ProfilePanels, TheBackKeyClosesEveryPanelButTheOtherPlayersCard) {
    closer.events.clear();
    auto* detail = openPanel<PlayerInfoScene>();
    EXPECT_EQ(detail->onKeyBackReleased(), 1);
    auto* contest = openPanel<MatchPlayerInfoScene>();
    EXPECT_EQ(contest->onKeyBackReleased(), 1);
    auto* mine = openPanel<MyInfoScene>();
    EXPECT_EQ(mine->onKeyBackReleased(), 1);
    EXPECT_EQ(closer.events, std::vector<int>(3, DLG_EVT_PROFILE_CLOSED));
    auto* other = openPanel<otherPlayerInfoScene>();
    EXPECT_EQ(other->onKeyBackReleased(), 0);
    EXPECT_TRUE(other->getParent());
}

// The two pages exclude each other, and so do the focus marks of their tabs. The profile opens on
// the online page.
TEST_F(ProfilePanels, TheOwnProfilesTabsChooseItsPage) {
    auto* mine = openPanel<MyInfoScene>();
    const engine::RefPtr<BaseScene> kept(mine);  // the owner lets go of it when it closes
    const TPlayerInfo me = recordOf(kUin);
    mine->setDetailInfo(&me);
    const auto shows = [&](const char* page) { return mine->getNodeByName(page)->isVisible(); };
    const auto focused = [&](const char* tab) { return mine->getNodeByName(tab)->isFocused(); };
    EXPECT_TRUE(shows("Panel_line") && !shows("Panel_match") && focused("Button_line") &&
                !focused("Button_match"));
    // Each tab is tapped twice in a row, so a tab that toggles its page, and does not simply
    // choose it, fails on the second tap.
    for (const char* tab : {"Button_line", "Button_line", "Button_match", "Button_match", "Button_line"}) {
        SCOPED_TRACE(tab);
        tap(mine->getNodeByName(tab));
        // The view compares the characters; comparing the two const char pointers would compare
        // addresses.
        const bool online = std::string_view(tab) == "Button_line";
        EXPECT_EQ(shows("Panel_line"), online);
        EXPECT_EQ(shows("Panel_match"), !online);
        EXPECT_EQ(focused("Button_line"), online);
        EXPECT_EQ(focused("Button_match"), !online);
    }
    tap(engine::Point{10, 10});
    EXPECT_TRUE(mine->getParent()) << "the dim beside the card only keeps the touch from the lobby";
    tap(mine->getNodeByName("Button_close"));
    EXPECT_FALSE(mine->getParent());
    // Closing also clears the uin of the player shown. The panel can still be asked because kept
    // holds it after the owner has let go.
    EXPECT_EQ(mine->getShowUIN(), 0);
}

// The flags are weighed in order: a block first, then following, then being followed. The blocked
// case sets all three and must offer only noblock; the followed case is also a follower and must
// offer only nolike. With the fixed flag no button is left, and nolike_text shows in their place.
TEST_F(ProfilePanels, TheOtherPlayersCardOffersWhatTheRelationAllows) {
    const struct {
        const char* why;
        UserRelationInfo flags;
        std::vector<std::string> offered;
        bool saysFollowed;
    } cases[] = {
        {"blocked", relation(false, true, true, true), {"noblock"}, false},
        {"followed", relation(false, true, true, false), {"nolike"}, false},
        {"followed for good", relation(false, true, false, false, true), {}, true},
        {"a follower", relation(false, false, true, false), {"likeButton", "blockButton"}, false},
        {"a stranger", relation(false, false, false, false), {"likeMidButton"}, false},
    };
    const TPlayerInfo record = recordOf(kOther, "远山");
    for (const auto& [why, flags, offered, saysFollowed] : cases) {
        SCOPED_TRACE(why);
        auto* card = openPanel<otherPlayerInfoScene>();
        ASSERT_TRUE(card->showPlayerInfo(&record));
        EXPECT_EQ(textOf(*card, "titlename"), "远山");
        EXPECT_EQ(textOf(*card, "jifen_info"), "县令(1280)");
        // The expected number comes from the app's own function, so this checks that the label
        // uses the record's points, not that the function itself is right.
        EXPECT_EQ(textOf(*card, "chuangguan_info"), "第" + std::to_string(Utils::getLvIndex(1280)) + "关");
        relate(kOther, flags);
        // All five buttons are collected and compared as a set, so one offered too many fails just
        // like a missing one.
        std::vector<std::string> seen;
        for (const char* button : {"nolike", "noblock", "likeMidButton", "likeButton", "blockButton"}) {
            if (isOffered(*card, button)) seen.emplace_back(button);
        }
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(offered));
        EXPECT_EQ(card->getNodeByName("nolike_text")->isVisible(), saysFollowed);
        card->removeFromParent();
    }
}

TEST_F(ProfilePanels, TheOtherPlayersCardBlocksAndForgetsThePlayerWhenClosed) {
    auto* card = openPanel<otherPlayerInfoScene>();
    const TPlayerInfo record = recordOf(kOther, "远山");
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = record});
    // Makes sure that the model holds the player now; otherwise the zero expected after closing
    // would prove nothing.
    ASSERT_EQ(PlayerInfoModel::Get()->getOtherInfo().tUserID.uUin, kOther);
    card->showPlayerInfo(&record);
    EXPECT_EQ(server.awaitCommand(), SVRCMD_GET_RELATION);
    // A follower who is not followed back is the relation for which blockButton is offered.
    relate(kOther, relation(false, false, true, false));
    tap(card->getNodeByName("blockButton"));
    EXPECT_TRUE(
        sameId(kesh::decode<TarenZoneProto::TRequestFollow>(awaitRequest(SVRCMD_BLOCK_FOLLOW)).tUserID,
               record.tUserID));
    post(MSG_BLOCK_RESULT, 1);  // refused: nothing changes
    expectNoMoreRequests();
    post(MSG_BLOCK_RESULT, 0);
    EXPECT_EQ(server.awaitCommand(), SVRCMD_GET_RELATION);

    tap(card->getNodeByName("panel"));
    EXPECT_TRUE(card->getParent()) << "the card itself keeps it open";
    tap(card->getNodeByName("close"));
    // This card reports an event of its own, different from the one of the other three panels, so
    // its opener can tell them apart.
    EXPECT_EQ(closer.events, std::vector<int>{DLG_EVT_OTHER_PROFILE_CLOSED});
    EXPECT_EQ(PlayerInfoModel::Get()->getOtherInfo().tUserID.uUin, 0);
}

}  // namespace
