// The chess table's leftovers that the table scenes still carry: the friendly game's result screen, the end
// of a game against the computer, and the contest table's start of a game and its scene.

#include "bridge/legacy/BriskXq.h"
#include "bridge/records/QiPuData.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Text.h"
#include "net/models/GameInfoModel.h"
#include "scenes/common/FriShareScene.h"
#include "scenes/common/legacy/FriGameOverScene.h"
#include "scenes/common/legacy/GameEnd.h"
#include "scenes/table/MatchGameScene.h"
#include "scenes/table/legacy/BoardGameStart.h"
#include "support/EngineTest.h"
#include "support/TestAccount.h"
#include "ui/DialogIds.h"
#include "ui/DialogNewScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Leaves the shared record with exactly `count` moves, their steps numbered from 0. The clear has
// to come first, because the record is static and may still hold what an earlier case left there.
// A count of 0 just empties it.
void recordMovesForTest(int count) {
    QiPuData::qiPuVec.clear();
    for (int step = 0; step < count; ++step) BaseGame::addMoveCmdToQiPuVec(step, 1, {1, 1}, {1, 2}, 8);
}

/// The screen that opened a result screen; it notes what the screen reports.
struct Owner : BaseScene {
    void notifyEvent(BaseScene*, int event, int result) override { events.emplace_back(event, result); }
    std::vector<std::pair<int, int>> events;
};

// Hangs the result screens under one `Owner`, which collects what they report. That owner lives
// through the whole test, so its events add up over the screens opened, in the order they came.
class LegacyScreens : public EngineTest {
protected:
    // The owner is set before the screen enters the tree, so the screen can report to it from its
    // first frame on. The pointer is borrowed, as the parent holds the child. A failed `create`
    // gives null, which the tests assert against.
    template <class Screen>
    Screen* open() {
        Screen* screen = Screen::create();
        if (!screen) return nullptr;
        screen->m_pOwnerScene = owner;
        owner->addChild(screen, kDialogZOrder);
        runFrame();
        return screen;
    }
    // Says which picture a node carries, not whether the node is drawn; `isShown` answers that. A
    // missing name, or a node that is no image, gives false.
    static bool shows(const BaseScene& screen, const char* name, const char* picture) {
        auto* image = screen.getNodeByName<ImageView>(name);
        return image && image->getPicture() == loadPicture(picture);
    }
    // A name that is not in the screen at all gives false, just as a hidden node does.
    static bool isShown(BaseScene& screen, const char* name) {
        bool drawn = false;
        forEachDrawn(screen, [&](Node& node) { drawn = drawn || node.getName() == name; });
        return drawn;
    }
    /// The texts of the toasts on the screen.
    static std::vector<std::string> toasts(const Node& screen) {
        std::vector<std::string> texts;
        for (const auto& child : screen.getChildren()) {
            // Taking just the direct children that are dialogs keeps the result screen's own
            // labels out of the list.
            if (!dynamic_cast<DialogNewScene*>(child.get())) continue;
            forEachDrawn(*child, [&](Node& node) {
                if (auto* label = dynamic_cast<Text*>(&node); label && !label->getString().empty())
                    texts.push_back(label->getString());
            });
        }
        return texts;
    }
    static void recordMoves(int count) { recordMovesForTest(count); }

    TestAccount account;
    Owner* owner = add<Owner>();
};

using Result = FriGameOverScene::Result;

// Covers `showTitle` alone. A win and a loss mirror each other's pictures, while a draw and a
// dissolved game have one title for both players and the same ring on both heads.
TEST_F(LegacyScreens, TheFriendlyResultShowsTheTitleAndTheRingsOfEachOutcome) {
    struct Case {
        Result result;
        const char* title;
        const char* otherTitle;  // none where it is the user's
        const char* myRing;
        const char* otherRing;
        bool isLit;
    };
    const Case cases[] = {
        {Result::RESULT_WIN, "chess_gameover_common/fri_win.png", "chess_gameover_common/fri_lose.png",
         "chess_gameover_new/head_win.png", "chess_gameover_new/head_lost.png", true},
        {Result::RESULT_LOSE, "chess_gameover_common/fri_lose.png", "chess_gameover_common/fri_win.png",
         "chess_gameover_new/head_lost.png", "chess_gameover_new/head_win.png", false},
        {Result::RESULT_PEACE, "chess_gameover_common/fri_peace.png", nullptr,
         "chess_gameover_new/head_win.png", "chess_gameover_new/head_win.png", false},
        {Result::RESULT_DISSOLVE, "chess_gameover_common/result_text_dissolve.png", nullptr,
         "chess_gameover_new/head_lost.png", "chess_gameover_new/head_lost.png", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        FriGameOverScene* screen = open<FriGameOverScene>();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(isShown(*screen, "btn_close") || isShown(*screen, "btn_save")) << "no button at first";
        screen->showTitle(each.result);
        EXPECT_TRUE(shows(*screen, "image_my_result", each.title));
        if (each.otherTitle) {
            EXPECT_TRUE(shows(*screen, "image_other_result", each.otherTitle));
        }
        EXPECT_EQ(isShown(*screen, "image_other_result"), each.otherTitle != nullptr)
            << "shown where it differs";
        EXPECT_TRUE(shows(*screen, "image_my_head", each.myRing));
        EXPECT_TRUE(shows(*screen, "image_other_head", each.otherRing));
        EXPECT_EQ(isShown(*screen, "image_light"), each.isLit);

        screen->showTitle(7);
        EXPECT_TRUE(shows(*screen, "image_my_result", each.title)) << "an unknown result changes nothing";
        screen->removeFromParent();
    }
}

// The save button depends on the length of the record and not on the result: 1 move is too few, 2
// are enough, and a dissolved game of 30 moves offers it as well. The display button is for a win,
// and the share button takes its place otherwise.
TEST_F(LegacyScreens, TheFriendlyResultOffersShowingOffAWinSharingTheRestAndSavingALongEnoughGame) {
    struct Case {
        Result result;
        int moves;
        bool isSaveOffered;
        const char* offer;
        const char* notOffered;
    };
    const Case cases[] = {
        {Result::RESULT_WIN, 2, true, "btn_display", "btn_share"},
        {Result::RESULT_LOSE, 1, false, "btn_share", "btn_display"},
        {Result::RESULT_PEACE, 0, false, "btn_share", "btn_display"},
        {Result::RESULT_DISSOLVE, 30, true, "btn_share", "btn_display"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.result);
        // The screen is given no move count; it goes by the shared record, which is therefore set
        // before the screen opens.
        recordMoves(each.moves);
        FriGameOverScene* screen = open<FriGameOverScene>();
        ASSERT_TRUE(screen);
        screen->showShare(each.result);
        runFrame();
        EXPECT_TRUE(isShown(*screen, "btn_close") && isShown(*screen, "btn_close2"));
        EXPECT_EQ(isShown(*screen, "btn_save"), each.isSaveOffered);
        EXPECT_EQ(isShown(*screen, "btn_save2"), each.isSaveOffered);
        EXPECT_TRUE(isShown(*screen, each.offer));
        EXPECT_FALSE(isShown(*screen, each.notOffered));
        screen->removeFromParent();
    }
}

TEST_F(LegacyScreens, TheFriendlyResultsButtonsReportToTheOwner) {
    recordMoves(3);
    FriGameOverScene* screen = open<FriGameOverScene>();
    ASSERT_TRUE(screen);
    screen->showShare(Result::RESULT_PEACE);
    runFrame();

    tap(screen->getNodeByName("btn_save"));
    EXPECT_THAT(toasts(*screen), ElementsAre("收藏成功!"));
    // Closing reports and leaves the screen up, so the other close button can still be tapped and
    // reports once more.
    tap(screen->getNodeByName("btn_close2"));
    tap(screen->getNodeByName("btn_close"));
    EXPECT_THAT(owner->events,
                ElementsAre(std::pair{FriGameOverScene::kSaveEvent, 2}, std::pair{DLG_EVT_RESULT_CLOSED, 2},
                            std::pair{DLG_EVT_RESULT_CLOSED, 2}));
}

// A toast and the share pop-up exclude each other: without the login's app there is one toast and
// no pop-up, with it the pop-up and no toast.
TEST_F(LegacyScreens, SharingNeedsTheLoginsAppAndThenOpensTheSharePopUp) {
    struct Case {
        LoginType login;
        bool isInstalled;
        const char* toast;
    };
    const Case cases[] = {
        {LOGIN_TYPE_NQ, false, "未安装蓝羽"},
        {LOGIN_TYPE_PIM, false, "未安装Pim"},
        {LOGIN_TYPE_PIM, true, nullptr},
        {LOGIN_TYPE_NQ, true, nullptr},
    };
    for (const Case& each : cases) {
        // Doubling the login leaves room for the flag, so each case gets its own number: a login
        // of value n gives 2n without the app and 2n + 1 with it.
        SCOPED_TRACE(each.login * 2 + each.isInstalled);
        account.loginType = each.login;
        account.isAvailable = each.isInstalled;
        FriGameOverScene* screen = open<FriGameOverScene>();
        ASSERT_TRUE(screen);
        screen->showShare(Result::RESULT_LOSE);
        runFrame();
        tap(screen->getNodeByName("btn_share"));

        const auto isSharePopUp = [](const RefPtr<Node>& child) {
            return dynamic_cast<FriShareScene*>(child.get());
        };
        const bool isShareOpen = std::ranges::any_of(screen->getChildren(), isSharePopUp);
        if (each.toast) {
            EXPECT_THAT(toasts(*screen), ElementsAre(each.toast));
            EXPECT_FALSE(isShareOpen);
        } else {
            EXPECT_THAT(toasts(*screen), IsEmpty());
            EXPECT_TRUE(isShareOpen);
        }
        screen->removeFromParent();
    }
}

TEST_F(LegacyScreens, ALostGameNamesTheUsersColourAndSoundsTheLoss) {
    std::vector<std::string> heard;
    audio::setObserver([&](const audio::Played& played) { heard.push_back(played.name); });
    GameInfoModel::Get()->clearAllInfo();  // seat 0, which moves first, as red
    FriGameOverScene* screen = open<FriGameOverScene>();
    ASSERT_TRUE(screen);
    screen->setNames("象棋高手", "对手");

    // An empty result counts as a loss for the user. This one call brings the lose title, the
    // share button and a sound, with no `showTitle` or `showShare` from outside.
    screen->setGameOverResult({}, "");
    EXPECT_EQ(screen->getNodeByName<Text>("la_my_nick")->getString(), "【红】象棋高手");
    EXPECT_TRUE(shows(*screen, "image_my_result", "chess_gameover_common/fri_lose.png"));
    EXPECT_TRUE(isShown(*screen, "btn_share"));
    EXPECT_FALSE(heard.empty()) << "the losing sound";
    EXPECT_THAT(screen->shareText(), IsEmpty());

    screen->setGameOverResult({}, "快来看我的对局");
    EXPECT_EQ(screen->shareText(), "快来看我的对局");
    // The observer writes to the local `heard`, so it has to be taken off before that vector goes
    // out of scope.
    audio::setObserver({});
}

// Page 0 is the summary and page 1 the course. The button turns from one to the other and back,
// and the panel of the page not chosen is not drawn.
TEST_F(LegacyScreens, TheEndOfAGameTurnsBetweenItsTwoPagesAndCloses) {
    GameEnd* screen = open<GameEnd>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->page(), 0);
    EXPECT_TRUE(isShown(*screen, "Panel_summary"));
    EXPECT_FALSE(isShown(*screen, "Panel_course"));

    tap(screen->getNodeByName("Button_page"));
    EXPECT_EQ(screen->page(), 1);
    EXPECT_FALSE(isShown(*screen, "Panel_summary"));
    EXPECT_TRUE(isShown(*screen, "Panel_course"));
    screen->showPage(2);
    EXPECT_EQ(screen->page(), 1) << "there is no third page";
    tap(screen->getNodeByName("Button_page"));
    EXPECT_EQ(screen->page(), 0);

    // The spots do not rise with the argument: 8 gives 20, 15 gives 6, and 16 gives 0.
    EXPECT_EQ(screen->spotOf(1), 1);
    EXPECT_EQ(screen->spotOf(8), 20);
    EXPECT_EQ(screen->spotOf(15), 6);
    EXPECT_EQ(screen->spotOf(16), 0);

    tap(screen->getNodeByName("Button_close"));
    EXPECT_THAT(owner->events, ElementsAre(std::pair{DLG_EVT_RESULT_CLOSED, 0}));
}

// The contest table's board game

class ContestBoardGame : public EngineTest {
protected:
    // The zone is shared state and is set before the table is created, so the table is built as
    // one of the contest zone.
    ContestBoardGame() {
        BaseGame::zoneID = ZONE_CONTEST;
        table = MatchGameScene::create();
        director.replaceScene(table);
        runFrame();
    }
    Node* boardScene() const { return table->getChildByName(BriskXq::kSceneNodeName); }

    MatchGameScene* table;
};

TEST_F(ContestBoardGame, TheSceneIsBuiltOnceWithItsEffectsAboutTheMiddlePanel) {
    // The table's layout has no middle panel, so one is laid on it as the chess table's had.
    auto* middle = create<Panel>();
    // The board's effects are placed by this panel, so it needs its name, place and size before
    // `initNodeSceneInfo` runs.
    middle->setName("Panel_mid");
    middle->setPosition({100, 50});
    middle->setContentSize({600, 500});
    Widget* game = table->getNodeByName("Panel_Game");
    ASSERT_TRUE(game);
    game->addChild(middle);
    const Point corner = middle->getWorldPosition();

    table->initNodeSceneInfo(nullptr);
    Node* scene = boardScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getZOrder(), BoardGameStart::kSceneZOrder);
    const float middleX = corner.x + 300;
    for (int tag : {10138, 10309, 10310})
        EXPECT_EQ(scene->seek(tag)->getPosition(), (Point{middleX, corner.y + 250}));
    EXPECT_EQ(scene->seek(10169)->getPosition(), (Point{middleX, corner.y + 118}));
    // Measured from the far edge: 500 - 110 = 390 from the corner, while the node checked before
    // it is 118 from the near edge.
    EXPECT_EQ(scene->seek(10170)->getPosition(), (Point{middleX, corner.y + 500 - 110}));
    for (int index = 0; index < BriskXq::kCount; ++index) EXPECT_TRUE(BriskXq::at(index)) << index;

    BriskXq* king = BriskXq::at(0);
    // A second call must not build again: the first piece has to be the same object as before, not
    // a new one on the same square.
    table->initNodeSceneInfo(nullptr);
    EXPECT_EQ(BriskXq::at(0), king) << "the scene exists already";
}

TEST_F(ContestBoardGame, AGameStartsFromTheOpeningOrFromAMoveAndCountsANewBoard) {
    table->initNodeSceneInfo(nullptr);
    BriskXq* cannon = BriskXq::findBriskXqSq(4 + 16 * 10);
    ASSERT_TRUE(cannon);
    // The piece goes from 4 + 16 * 10 = 164 to 4 + 16 * 3 = 52, where a piece of the opening
    // stands. The new game so has both a moved piece and a taken one to put back.
    BriskXq::moveBriskXq(cannon->square(), 4 + 16 * 3);
    recordMovesForTest(2);
    const int boards = GameInfoModel::Get()->getRoundNumber();

    // With -1 the game starts from the opening: the board is counted, the record emptied, the
    // pieces returned and three regrets granted. The 0 sets the player's clock going.
    table->beginGame(0, -1);
    EXPECT_EQ(GameInfoModel::Get()->getRoundNumber(), boards + 1);
    EXPECT_TRUE(BaseGame::isBeginGame);
    EXPECT_TRUE(QiPuData::qiPuVec.empty());
    EXPECT_EQ(cannon->square(), 4 + 16 * 10) << "every piece is back on the opening";
    EXPECT_FALSE(BriskXq::findBriskXqSq(4 + 16 * 3)->isTaken());
    EXPECT_TRUE(table->isPlayerCountTime());
    EXPECT_FALSE(table->isAICountTime());
    EXPECT_EQ(table->regretTimes(), 3);

    // Here 12 is the move to go on from, so the count of boards stays as it was. The 1 sets the
    // computer's clock going.
    table->beginGame(1, 12);
    EXPECT_EQ(GameInfoModel::Get()->getRoundNumber(), boards + 1) << "a game taken up again is no new board";
    EXPECT_TRUE(table->isAICountTime());
}

}  // namespace
