// The hall's rank list over a logged-in session: what each tab asks the server for, how each ranking's rows
// show their values, and what an answer without entries shows.

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/models/MatchInfoModel.h"
#include "scenes/lobby/RankListScene.h"
#include "support/SessionTest.h"
#include "ui/MsgDispatcher.h"

using namespace engine;
using namespace TarenContestProto;

namespace {

// Caption colours of the tabs: this one for the tabs that are not chosen, the next for the single
// one that is.
constexpr Color3B kWaitingCaption{199, 170, 151};
constexpr Color3B kChosenCaption{255, 255, 255};

// All entries share the uin 7001 unless one is given, because a row shows the uin only when its
// name is empty.
TRankItemInfo entry(std::string nick, int a, int b = 0, uint32_t uin = 7001) {
    return {.tUserID = {.uUin = uin}, .sNickName = std::move(nick), .iValueA = a, .iValueB = b};
}

/// A ranking of that many players, the best first.
TResponseGetRank ranking(int type, int players) {
    // With no players the answer still has its category, only without rows. That is a different
    // case from an answer without any category, and the panel must handle both.
    TRankInfo category{.sCategoryName = "本周"};
    for (int i = 0; i < players; ++i)
        category.vecItems.push_back(entry("牌友" + std::to_string(i), 9000 - i, i));
    return {.vecRankInfos = {category}, .iRankType = type};
}

// Feeds the panel through the session's model and message queue, and reads back both the widgets
// and the requests that the server received. Tabs count from 0 and ranking types from 1, so tab 3
// shows type 4.
class RankListPanel : public SessionTest {
protected:
    RankListPanel() {
        logIn();
        panel = RankListScene::create();
        scene()->addChild(panel, RankListScene::kZOrder);
        runFrame();
    }

    /// The answer as the session stores it, and the frame that delivers its message.
    void answer(const TResponseGetRank& ranks) {
        MatchInfoModel::Get()->setHallRank(ranks);
        MsgDispatcher::getInstance()->dispatchMsg(0);
        runFrame();
    }
    /// The rankings asked for since the last call, in order.
    std::vector<int> asked() {
        awaitSent();  // the requests were sent before the server's mark came back
        std::vector<int> types;
        for (const std::string& frame : server.takeFrames()) {
            const auto package = kesh::decode<TarenCommProto::TPackage>(frame);
            // The server also receives other commands, which are skipped. The body of a rank
            // request is a single number, the ranking's type.
            if (package.stMsg.stHead.iCmd == SVRCMD_RANK_LIST)
                types.push_back(kesh::decode<TarenCommProto::TNumber>(bodyOf(package)).iValue);
        }
        return types;
    }

    Widget* widget(const std::string& name) const { return panel->getNodeByName(name.c_str()); }
    ListView* list(int tab) const {
        return panel->getNodeByName<ListView>(("ListView_" + std::to_string(tab)).c_str());
    }
    std::vector<Widget*> rows(int tab) const { return list(tab)->getItems(); }
    static std::string cell(Widget* row, const char* name) { return row->seek<Text>(name)->getString(); }
    // Walks what is really drawn, so a widget that exists but is not shown counts as absent.
    bool isDrawn(const std::string& name) const {
        bool drawn = false;
        forEachDrawn(*panel, [&](Node& node) { drawn = drawn || node.getName() == name; });
        return drawn;
    }
    Widget* tab(int index) const {
        return widget("ListView_top")->seek<Widget>(RankListScene::kFirstTabTag + index);
    }
    Color3B captionOf(int index) const { return tab(index)->seek<Text>("btnName")->getStyle().color; }
    void touchTab(int index) { tap(tab(index)); }

    // Holds the panel after the scene has removed it, so a test can still ask whether it has a
    // parent.
    RefPtr<RankListScene> panel;
};

TEST_F(RankListPanel, OpensOnTheFirstTabAndFillsItAfterTheContestRankingThatTheLobbyAskedFor) {
    EXPECT_TRUE(list(0)->getScaleX() == 1 && isDrawn("ImageView_0") && isDrawn("ImageView_tip"));
    // Lists that do not show are scaled to zero width and not removed, so they can be filled while
    // another tab is in front.
    for (int other = 1; other < RankListScene::kTabCount; ++other)
        EXPECT_EQ(list(other)->getScaleX(), 0) << other;
    EXPECT_FALSE(isDrawn("Label_noData"));
    const char* captions[] = {"上周排名", "vod", "牌技指数", "比赛积分", "QiaoB", "个人积分"};
    for (int index = 0; index < RankListScene::kTabCount; ++index)
        EXPECT_EQ(tab(index)->seek<Text>("btnName")->getString(), captions[index]);

    answer(ranking(2, 4));
    // Only when the contest ranking has arrived does the panel ask for the ranking of its first
    // tab, type 1.
    EXPECT_EQ(asked(), std::vector<int>{1});
    EXPECT_EQ(rows(1).size(), 4u);
    EXPECT_TRUE(tab(0)->isFocused());
    EXPECT_EQ(captionOf(0), kChosenCaption);

    answer(ranking(1, 5));
    EXPECT_EQ(rows(0).size(), 5u);
    answer(ranking(2, 2));  // the contest tab's answer again asks for nothing more
    EXPECT_EQ(rows(1).size(), 2u);
    EXPECT_EQ(asked(), std::vector<int>{});
}

// The first three rows are built with ImageView_single1 and the rest with ImageView_single2. In
// row i only the medal picture with the same number may show, so the second row shows rankImg_1
// alone.
TEST_F(RankListPanel, TheFirstThreeRowsWearTheirMedalsAndTheRestArePlain) {
    answer(ranking(1, 5));
    const std::vector<Widget*> shown = rows(0);
    ASSERT_EQ(shown.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(shown[i], "Label_mingCi"), "第" + std::to_string(i + 1) + "名");
        EXPECT_EQ(shown[i]->seek<Widget>("ImageView_single1") != nullptr, i < 3);
        EXPECT_EQ(shown[i]->seek<Widget>("ImageView_single2") != nullptr, i >= 3);
        for (int medal = 0; medal < 3; ++medal) {
            auto* picture = shown[i]->seek<Widget>("rankImg_" + std::to_string(medal));
            // Rows without a medal need not contain the pictures at all, so a missing one is fine.
            if (picture) {
                EXPECT_EQ(picture->isVisible(), medal == i) << medal;
            }
        }
    }
    answer(ranking(1, 3));
    EXPECT_EQ(rows(0).size(), 3u) << "a new answer replaces the rows";
}

// Types 1 to 3 show the second value as it is and the first in hundredths of a percent: 5234 gives
// 52.34% and 7 gives 0.07%. Types 4 and 6 turn the first value into a title beside the number and
// leave the second out. Type 5 shows both as plain numbers.
TEST_F(RankListPanel, EachRankingShowsItsTwoValuesInItsOwnWay) {
    const struct {
        int type;
        int a, b;
        const char* first;
        const char* second;
    } cases[] = {
        {1, 5234, 12, "12", "52.34%"},    {2, 7, 3, "3", "0.07%"},   {3, 10000, 40, "40", "100.00%"},
        {4, 2600, 9, "高级牌手", "2600"}, {5, 880, 31, "31", "880"}, {6, 1500, 2, "黑桃中级大师", "1500"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        answer({.vecRankInfos = {{.vecItems = {entry("老桥友", test.a, test.b)}}}, .iRankType = test.type});
        // No tab was touched, so this also shows that an answer fills the list of its own type and
        // not the one in front.
        ASSERT_EQ(rows(test.type - 1).size(), 1u);
        EXPECT_EQ(cell(rows(test.type - 1)[0], "Label_num1"), test.first);
        EXPECT_EQ(cell(rows(test.type - 1)[0], "Label_num2"), test.second);
    }
}

// Nine characters are cut to five and three dots. The second entry has its own uin, so 88123
// cannot be the default of entry().
TEST_F(RankListPanel, ANameIsCutToFiveCharactersAndAnEmptyOneIsTheUin) {
    answer({.vecRankInfos = {{.vecItems = {entry("桥牌爱好者小王同学", 1), entry("", 1, 0, 88123)}}},
            .iRankType = 1});
    EXPECT_EQ(cell(rows(0)[0], "Label_nick"), "桥牌爱好者...");
    EXPECT_EQ(cell(rows(0)[1], "Label_nick"), "88123");
}

TEST_F(RankListPanel, ATabShowsItsOwnPanelAndAsksForItsRanking) {
    // Empties the list of requests made on opening, so that each tab below is held only to its
    // own.
    asked();
    for (int index : {3, 5, 1, 0}) {
        SCOPED_TRACE(index);
        touchTab(index);
        EXPECT_EQ(asked(), std::vector<int>{index + 1});
        for (int other = 0; other < RankListScene::kTabCount; ++other) {
            EXPECT_EQ(list(other)->getScaleX(), other == index ? 1 : 0) << other;
            EXPECT_EQ(tab(other)->isFocused(), other == index) << other;
            EXPECT_EQ(captionOf(other), other == index ? kChosenCaption : kWaitingCaption) << other;
        }
        EXPECT_EQ(isDrawn("ImageView_tip"), index < 3) << "the columns of the skill index";
    }
}

// The text belongs to the tab in front. Changing the tab hides it until an answer for the new tab
// arrives, and rows for the tab in front hide it too.
TEST_F(RankListPanel, AnAnswerWithoutEntriesSaysSoOverTheTabThatShows) {
    answer({.iRankType = 1});  // not even a category
    EXPECT_TRUE(isDrawn("Label_noData"));
    EXPECT_TRUE(rows(0).empty());

    touchTab(3);
    EXPECT_FALSE(isDrawn("Label_noData"));
    answer({.vecRankInfos = {{.sCategoryName = "本周"}}, .iRankType = 4});
    EXPECT_TRUE(isDrawn("Label_noData"));
    answer(ranking(2, 0));  // behind the tab that shows
    answer(ranking(4, 2));
    EXPECT_FALSE(isDrawn("Label_noData")) << "the list has rows";

    touchTab(1);
    answer({.iRankType = 2});
    EXPECT_TRUE(isDrawn("Label_noData"));
    EXPECT_TRUE(rows(1).empty());
}

// Types run from 1 to 6, and the list is the type less one, so 0, 7 and -3 would point to lists
// -1, 6 and -4. The first list is filled beforehand to show that such an answer does not clear it
// either.
TEST_F(RankListPanel, AnAnswerOfAnotherTypeChangesNoList) {
    answer(ranking(1, 2));
    for (const int type : {0, 7, -3}) answer(ranking(type, 4));
    EXPECT_EQ(rows(0).size(), 2u);
    for (int other = 1; other < RankListScene::kTabCount; ++other) EXPECT_TRUE(rows(other).empty()) << other;
}

// An arrow is dimmed and takes no touch when the strip is already at its end. The strip starts at
// the left, and a single tap reaches the other end.
TEST_F(RankListPanel, TheArrowsTakeTheStripToItsEnds) {
    Widget* left = widget("Button_Left");
    Widget* right = widget("Button_Right");
    EXPECT_FALSE(left->isBright() || left->isTouchEnabled());
    tap(right);
    EXPECT_TRUE(left->isBright() && left->isTouchEnabled());
    EXPECT_FALSE(right->isBright() || right->isTouchEnabled()) << "six tabs fit the strip";
    tap(left);
    EXPECT_FALSE(left->isBright() || left->isTouchEnabled());
    EXPECT_TRUE(right->isBright() && right->isTouchEnabled());
}

TEST_F(RankListPanel, TheCloseButtonAndTheBackKeyRemoveIt) {
    tap(widget("Button_close"));
    EXPECT_FALSE(panel->getParent());

    panel = RankListScene::create();
    scene()->addChild(panel);
    EXPECT_NE(panel->onKeyBackReleased(), 0);
    EXPECT_FALSE(panel->getParent());
}

// Calls execute directly: a result other than 0 means that the panel took the message, and 0
// leaves it for others.
TEST_F(RankListPanel, TakesTheContestDetailAndNoOtherMessage) {
    postMsg(MSG_CONTEST_DETAIL_UPDATED);
    Msg* detail = ManageMsg::Get()->getLastMsg();
    EXPECT_NE(panel->execute(detail), 0);
    postMsg(MSG_CONTEST_LIST_UPDATED);
    EXPECT_EQ(panel->execute(ManageMsg::Get()->getLastMsg()), 0);
    // The messages were handed over by hand and not dispatched, so the queue is emptied to leave
    // nothing behind.
    ManageMsg::Get()->removeMsgAll();
}

}  // namespace
