/*
 * Tests the parts of the rankings that work without a lobby: the conversion of old face ids, the
 * placing of downloaded heads on rows, and the scrolling to the player's own row. No download is
 * waited for: the tests call onDownloadFinish themselves, with the id that they gave to
 * setTabHead.
 */
#include "engine/widgets/ListView.h"
#include "net/models/LoginModel.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/lobby/TabHeads.h"
#include "support/EngineTest.h"
#include "util/DownloadManger.h"

namespace {

using namespace engine;

constexpr Point kRankHeadPosition{136.5f, 54.5f};

// The id is divided by three and an offset is added that depends on the remainder: 0 for none, 171
// for one, 86 for two. So 235 = 3 * 78 + 1 gives 171 + 78 = 249, and 236 gives 86 + 78 = 164. The
// cases 238 and 3000 give 0, while 3001 stays as it is.
TEST(LobbyRanks, OldFaceIdsAreAmendedByTheirRemainder) {
    const std::pair<int, int> cases[] = {{0, 0},     {3, 1},   {1, 171},   {2, 86},
                                         {4, 172},   {5, 87},  {236, 164}, {237, 79},
                                         {235, 249}, {238, 0}, {3000, 0},  {3001, 3001}};
    for (const auto& [original, amended] : cases)
        EXPECT_EQ(StartScene::OriginalFaceID2AmendedFaceID(original), amended) << original;
}

class RankRows : public EngineTest {
protected:
    // The download manager is a singleton and would outlast the test. It goes after the test's own
    // TabHeads, and before the engine is taken down.
    ~RankRows() override { DownloadManger::destroyDownloadManger(); }

    Widget* row(int tag) {
        Widget* made = add<Widget>();
        made->setContentSize({600, 109});
        made->setTag(tag);
        return made;
    }
};

TEST_F(RankRows, ARankingRowTakesItsHeadWhereItsTagSaysInPlaceOfTheOldOne) {
    TabHeads heads(false, kRankHeadPosition);
    // The tag decides the place: 1500 puts the head at x 52.5, 2500 at the position given to the
    // constructor, x 136.5.
    Widget* near = row(1500);
    Widget* far = row(2500);
    auto* old = create<Node>();
    old->setTag(TabHeads::kRankHeadTag);
    far->addChild(old);
    heads.setTabHead(11, "http://127.0.0.1:9/11.png", false, near, nullptr);
    heads.setTabHead(12, "http://127.0.0.1:9/12.png", false, far, nullptr);
    ASSERT_EQ(heads.runningCount(), 2u);

    heads.onDownloadFinish(99, "defaultHead.png");  // no such request
    // The answers come in the reverse order of the requests, so they must be matched by id.
    heads.onDownloadFinish(12, "defaultHead.png");
    heads.onDownloadFinish(11, "defaultHead.png");
    EXPECT_EQ(heads.runningCount(), 0u);
    ASSERT_TRUE(near->getChildByTag(TabHeads::kRankHeadTag));
    EXPECT_EQ(near->getChildByTag(TabHeads::kRankHeadTag)->getPosition(), (Point{52.5f, 54.5f}));
    ASSERT_EQ(far->getChildren().size(), 1u) << "the old head gives way";
    // The old head may be gone by now; its pointer is only compared, never followed.
    EXPECT_NE(far->getChildren().front().get(), old);
    EXPECT_EQ(far->getChildByTag(TabHeads::kRankHeadTag)->getPosition(), (Point{136.5f, 54.5f}));
}

TEST_F(RankRows, HeadsThatWereClearedAreNotGivenWhenTheyCome) {
    TabHeads heads(false, kRankHeadPosition);
    Widget* waiting = row(1501);
    heads.setTabHead(11, "http://127.0.0.1:9/11.png", false, waiting, nullptr);
    heads.clear();
    heads.onDownloadFinish(11, "defaultHead.png");
    EXPECT_TRUE(waiting->getChildren().empty());
}

class RankList : public EngineTest {
protected:
    RankList() {
        list = add<ListView>();
        list->setDirection(ScrollView::Direction::Vertical);
        list->setContentSize({600, 400});
        LoginModel::Get()->setUin(kMe);
    }
    void fill(int rows, int myRank) {
        for (int i = 0; i < rows; ++i) {
            auto* item = create<Widget>();
            item->setContentSize({600, 100});
            list->addChild(item);
            TarenZoneProto::TUserRankInfo rank;
            // The others get 100 to 129 here, far from kMe, so a myRank of -1 leaves the player
            // out of the ranking.
            rank.tUserID.uUin = i == myRank ? kMe : 100 + static_cast<uint32_t>(i);
            ranking.vecRankInfos.push_back(rank);
        }
        runFrame();
    }
    // True only for a row that is wholly in view, with half a unit allowed for rounding. About
    // four rows of 100 fit in the height of 400.
    bool shows(int row) const {
        const Rect box = list->getItem(row)->getWorldBox();
        const Rect view = list->getWorldBox();
        return box.y >= view.y - 0.5f && box.maxY() <= view.maxY() + 0.5f;
    }

    static constexpr uint32_t kMe = 10001;
    ListView* list;
    TarenZoneProto::TResponseFriendsRank ranking;
};

TEST_F(RankList, TheListScrollsToThePlayersOwnRank) {
    fill(30, 20);
    StartScene::relocateRankListview(list, ranking, 1);
    runFrame();
    // The player is at index 20 of the ranking, and the 1 passed above moves the row to 21. Its
    // neighbours must be in view too.
    EXPECT_TRUE(shows(21) && shows(20) && shows(22));
    EXPECT_FALSE(shows(0));
}

TEST_F(RankList, AListWithoutThePlayerShowsFromTheTop) {
    fill(30, -1);
    StartScene::relocateRankListview(list, ranking, 0);
    runFrame();
    EXPECT_TRUE(shows(0));
}

}  // namespace
