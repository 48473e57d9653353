// The share pop-up: what its buttons offer by login and by what was shared before, and the picture that a
// button takes, read back from its file.

#include <filesystem>

#include "core/ManageMsg.h"
#include "core/MsgId.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/common/FriShareScene.h"
#include "support/EngineTest.h"
#include "support/PixelDifference.h"
#include "support/TestAccount.h"
#include "ui/DialogNewScene.h"
#include "ui/MsgDispatcher.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The screen that opened the pop-up, which notes the messages that reach it.
struct Owner : BaseScene {
    // Keeps only the id, so nothing of the message has to outlive the call.
    int execute(Msg* msg) override {
        heard.push_back(msg->id);
        return 0;
    }
    std::vector<int> heard;
};

// The nick has nine Han characters, more than the card shows: the last test expects the first five
// and then dots.
const BoardShare kWonBoard{.boardScore = 620,
                           .adjustedScore = 7,
                           .outcome = OUTCOME_WIN,
                           .nick = "桥牌爱好者小王同学",
                           .uin = 20001,
                           .headUrl = "",
                           .date = "2026.1.5"};

// Opens the pop-up on an Owner and drives it through widget names. The zone and the two models are
// global state that the pop-up shares with the tests, so the constructor puts them into a known
// state before each test.
class ShareScene : public EngineTest {
protected:
    explicit ShareScene(Size frame = {1136, 640}) : EngineTest(frame) {
        BaseGame::zoneID = ZONE_ONLINE;
        // As the result screen leaves them when it opens, at a board that has shared nothing.
        PlayerInfoModel::Get()->isFriendShareAllowed = PlayerInfoModel::Get()->isCircleShareAllowed = true;
        // The two pairs work together. A press clears the "allowed" flag of its target and a
        // successful answer sets the "shared" flag; a button is offered only while the first is
        // true and the second false.
        GameInfoModel::Get()->isFriendShared = GameInfoModel::Get()->isCircleShared = false;
    }

    // Returns null unless the call added exactly one child to the owner, hence the ASSERT_TRUE
    // around it in the tests. The new pop-up is found as the owner's last child.
    FriShareScene* open(const BoardShare& board = kWonBoard) {
        const std::size_t before = owner->getChildren().size();
        FriShareScene::openBoardShare(*owner, board);
        runFrame();
        if (owner->getChildren().size() != before + 1) return nullptr;
        popup = dynamic_cast<FriShareScene*>(owner->getChildren().back().get());
        return popup;
    }
    Widget* widget(const char* name) const { return popup->getNodeByName(name); }
    void press(const char* name) { tap(widget(name)); }
    // Takes both signs together: a button that is dimmed but still takes touches, or the reverse,
    // does not count as offered.
    bool isOffered(const char* name) const {
        return widget(name)->isBright() && widget(name)->isTouchEnabled();
    }
    std::string text(const char* name) const { return popup->getNodeByName<Text>(name)->getString(); }
    // Walks the nodes that are drawn instead of looking the name up, so a widget that exists but
    // is hidden counts as not shown.
    bool isShown(const char* name) const {
        bool drawn = false;
        forEachDrawn(*popup, [&](Node& node) { drawn = drawn || node.getName() == name; });
        return drawn;
    }

    /// The platform's answer to the last share.
    void answer(int flag) {
        // A negative flag travels as its unsigned image: -5 is posted as 4294967291. Posting only
        // queues the message, so the dispatch that follows is what delivers it.
        postMsg(MSG_SHARE_RESULT, static_cast<uint32_t>(flag));
        MsgDispatcher::getInstance()->dispatchMsg(0);
        runFrame();  // the toast comes in the next frame
    }
    /// The texts of the toasts on the pop-up.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const auto& child : popup->getChildren()) {
            // Only direct children of the toast's type are searched, which keeps the card's own
            // labels out of the result.
            if (!dynamic_cast<DialogNewScene*>(child.get())) continue;
            forEachDrawn(*child, [&](Node& node) {
                if (auto* label = dynamic_cast<Text*>(&node); label && !label->getString().empty())
                    texts.push_back(label->getString());
            });
        }
        return texts;
    }

    static std::string sharePath() { return files::writablePath() + "share.jpg"; }
    // Sees only that the file exists, not which press wrote it. A test that expects no picture
    // after an earlier capture has to remove the file first.
    static bool wasCaptured() { return files::exists(sharePath()); }

    /// The mean difference of the two pictures' channels over the widget's box, from 0 to 255.
    double difference(const Bitmap& one, const Bitmap& other, const Widget* area) const {
        // The widget's box is in world coordinates and the pictures are in pixels, so the view's
        // transform maps it before the comparison.
        return meanDifference(one, other, director.getView()->toPixels().bounds(area->getWorldBox()));
    }

    TestAccount account;
    Owner* owner = add<Owner>();
    // Holds a reference, so a test can still ask the pop-up for its parent after it has been
    // removed.
    RefPtr<FriShareScene> popup;
};

// Runs the picture test once for each frame size, as the size decides where the widgets' boxes
// fall in the pixels.
class SharedPicture : public ShareScene, public testing::WithParamInterface<Size> {
protected:
    SharedPicture() : ShareScene(GetParam()) {}
};

// Takes two reference pictures of the screen, one with the buttons and one with the footer, and
// compares the shared file with both, area by area.
TEST_P(SharedPicture, HasTheFooterWhereTheButtonsAreOnScreen) {
    ASSERT_TRUE(open());
    const Bitmap withButtons = director.snapshot();
    popup->showSharePanel();
    const Bitmap withFooter = director.snapshot();
    // Brings the buttons back before the tap, because showSharePanel() has replaced them with the
    // footer.
    popup->showButtonPanel();
    popup->updateScreen(false);

    press("btn_circle");
    ASSERT_TRUE(wasCaptured());
    const Bitmap shared = Bitmap::decode(files::read(sharePath()).value_or(""));
    // The sizes have to agree first, since the same pixel box is then read from both pictures.
    ASSERT_EQ(shared.size(), withButtons.size());

    for (const char* button : {"btn_friend", "btn_circle", "btn_close"}) {
        SCOPED_TRACE(button);
        // The file is a JPEG and loses a little in each area, so equal areas may differ by up to 4
        // of 255, while a different content has to differ by more than 12.
        EXPECT_GT(difference(shared, withButtons, widget(button)), 12) << "the button is in the picture";
        EXPECT_LT(difference(shared, withFooter, widget(button)), 4) << "the footer is not";
    }
    EXPECT_LT(difference(shared, withButtons, widget("Panel_mid")), 4) << "the card is the screen's";
    // The footer is there for the picture only; after the press the button bar has to be back.
    EXPECT_TRUE(isShown("btn_friend") && !isShown("diBu_shareImg")) << "the player sees the buttons again";
}

INSTANTIATE_TEST_SUITE_P(Screens, SharedPicture, testing::Values(Size{1136, 640}, Size{1024, 768}));

// The buttons

TEST_F(ShareScene, TheButtonsAreThoseOfTheLoginsPlatformAndAGuestsDoNothing) {
    // A guest sees the same button pictures as an "nq" login, but a press shares nothing.
    const struct {
        LoginType login;
        const char* platform;
        bool shares;
    } cases[] = {{LOGIN_TYPE_PIM, "pim", true}, {LOGIN_TYPE_NQ, "nq", true}, {LOGIN_TYPE_GUEST, "nq", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.platform + std::to_string(test.login));
        account.loginType = test.login;
        account.isAvailable = true;
        // The press in an earlier round clears this flag and leaves a picture behind. Without both
        // resets the next round would open with a dimmed button, and the guest's round would find
        // the file of the round before.
        PlayerInfoModel::Get()->isFriendShareAllowed = true;
        std::filesystem::remove(sharePath());
        ASSERT_TRUE(open());
        for (const std::string target : {"fri", "circle"}) {
            auto* button = popup->getNodeByName<Button>(target == "fri" ? "btn_friend" : "btn_circle");
            const std::string stem =
                "chess_gameover_common/button_" + std::string(test.platform) + "_" + target;
            EXPECT_EQ(button->getPicture(), loadPicture(stem + "_F.png")) << target;
        }
        press("btn_friend");
        EXPECT_EQ(wasCaptured(), test.shares);
        // For a guest nothing is used up: the flag stays true and the button stays offered, with
        // no toast to explain it.
        EXPECT_EQ(PlayerInfoModel::Get()->isFriendShareAllowed, !test.shares);
        EXPECT_EQ(isOffered("btn_friend"), !test.shares);
        EXPECT_THAT(toasts(), IsEmpty());
        popup->removeFromParent();
    }
}

TEST_F(ShareScene, AMissingAppIsToldAndItsButtonStaysUsable) {
    // The login is valid but its app is not installed, so the press has to stop before the picture
    // is taken.
    account.isAvailable = false;
    for (const auto& [login, toast] :
         {std::pair{LOGIN_TYPE_PIM, "未安装Pim"}, std::pair{LOGIN_TYPE_NQ, "未安装蓝羽"}}) {
        SCOPED_TRACE(toast);
        account.loginType = login;
        ASSERT_TRUE(open());
        press("btn_friend");
        EXPECT_THAT(toasts(), ElementsAre(toast));
        EXPECT_FALSE(wasCaptured());
        // Nothing was sent, so the press must not use up the result's one share to this target.
        EXPECT_TRUE(isOffered("btn_friend") && PlayerInfoModel::Get()->isFriendShareAllowed);
        EXPECT_TRUE(isShown("btn_friend")) << "the bar stays";
        popup->removeFromParent();
    }
}

TEST_F(ShareScene, APressedButtonStaysDimmedForTheResultWhateverThePlatformAnswers) {
    ASSERT_TRUE(open());
    press("btn_friend");
    EXPECT_FALSE(isOffered("btn_friend"));
    EXPECT_TRUE(isOffered("btn_circle"));
    answer(-5);
    EXPECT_THAT(toasts(), ElementsAre("发送失败!"));
    // The press itself cleared the flag, before the answer came, and a failure does not give it
    // back.
    EXPECT_FALSE(isOffered("btn_friend"));
    EXPECT_FALSE(GameInfoModel::Get()->isFriendShared) << "a failure closes nothing for the board";

    popup->removeFromParent();
    ASSERT_TRUE(open());
    // The pop-up is a new object, so the dimming can only come from the flag kept in
    // PlayerInfoModel.
    EXPECT_FALSE(isOffered("btn_friend")) << "a new pop-up of the same result";
    EXPECT_TRUE(isOffered("btn_circle"));
    // The first press left its picture, which would make the next check see a capture.
    std::filesystem::remove(sharePath());
    press("btn_friend");
    EXPECT_FALSE(wasCaptured()) << "a dimmed button takes no picture";
}

TEST_F(ShareScene, ASuccessfulShareClosesItsTargetUntilTheBoardHasEnded) {
    ASSERT_TRUE(open());
    press("btn_circle");
    answer(0);
    EXPECT_THAT(toasts(), ElementsAre("发送成功!"));
    EXPECT_TRUE(GameInfoModel::Get()->isCircleShared);
    EXPECT_FALSE(GameInfoModel::Get()->isFriendShared);

    // The result screen opens again, and allows both shares of its result.
    popup->removeFromParent();
    // With both flags true again, only isCircleShared can still dim the button.
    PlayerInfoModel::Get()->isFriendShareAllowed = PlayerInfoModel::Get()->isCircleShareAllowed = true;
    ASSERT_TRUE(open());
    EXPECT_FALSE(isOffered("btn_circle"));
    EXPECT_TRUE(isOffered("btn_friend"));

    // As the table does at the board's end.
    popup->removeFromParent();
    // Only the flag of the board is cleared here; the "allowed" flags are still true from the step
    // above.
    GameInfoModel::Get()->isCircleShared = false;
    ASSERT_TRUE(open());
    EXPECT_TRUE(isOffered("btn_circle"));
}

TEST_F(ShareScene, OnlyTheShareResultIsTakenSoTheTableStillHearsTheRest) {
    ASSERT_TRUE(open());
    // Both messages are queued before one dispatch. The pop-up takes the share result, and the
    // owner must hear exactly the other one.
    for (const MsgId id : {MSG_SHARE_RESULT, MSG_SDK_LOGIN_RESULT}) postMsg(id, 0);
    MsgDispatcher::getInstance()->dispatchMsg(0);
    EXPECT_THAT(owner->heard, ElementsAre(MSG_SDK_LOGIN_RESULT));
}

TEST_F(ShareScene, CloseAndTheBackKeyRemoveIt) {
    ASSERT_TRUE(open());
    press("btn_close");
    EXPECT_FALSE(popup->getParent());
    ASSERT_TRUE(open());
    EXPECT_EQ(popup->onKeyBackReleased(), 1);
    EXPECT_FALSE(popup->getParent());
}

// The card

TEST_F(ShareScene, TheCardShowsTheResultAndWhereItWasWon) {
    // The contest shows the rank and the count, the other two zones show the board's scores. The
    // source's label follows the same split.
    const struct {
        ZoneId zone;
        int kind;
        const char* source;
        bool showsBoard;
    } cases[] = {{ZONE_CONTEST, FriShareScene::KIND_CONTEST, "赛事中心", false},
                 {ZONE_ONLINE, FriShareScene::KIND_BOARD, "联网对战", true},
                 {ZONE_SINGLE, FriShareScene::KIND_BOARD, "联网对战", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.source + std::to_string(test.zone));
        BaseGame::zoneID = test.zone;
        // Built by hand instead of through open(), so that the kind, the negative scores and the
        // contest's numbers can be set freely.
        popup = FriShareScene::create();
        owner->addChild(popup, kDialogZOrder);
        popup->setType(test.kind);
        // A kind that the card does not know must leave the one set before in place: the panels
        // checked below are those of test.kind.
        popup->setType(7);
        popup->setResultInfo(-620, -7);
        popup->setMatchInfo(3, 12);
        popup->setDiBuInfo("小王", 20001, "", "2026.1.5");
        runFrame();
        EXPECT_EQ(text("Label_match"), test.source);
        EXPECT_EQ(isShown("Panel_result"), test.showsBoard);
        EXPECT_EQ(isShown("Panel_matchShare"), !test.showsBoard);
        // Both sets of numbers were given above, and the visible panel decides which is read.
        // Signs are kept (-620 and -7); rank 3 and count 12 become "第3名 12个".
        EXPECT_EQ(test.showsBoard ? text("Label_allScore") + " " + text("Label_score")
                                  : text("Label_mingCi") + " " + text("Label_num"),
                  test.showsBoard ? "-620 -7" : "第3名 12个");
        EXPECT_EQ(text("Label_nick") + " " + text("Label_timeNow"), "小王 2026.1.5");
        popup->removeFromParent();
    }
}

TEST_F(ShareScene, TheOutcomeShowsTheWinOrTheConsolation) {
    ASSERT_TRUE(open());
    const std::vector<const char*> pictures = {"ImageView_win", "ImageView_lose", "ImageView_loseGift"};
    // Names come in the order of the list, not in the order of drawing, so ElementsAre can compare
    // them directly.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const char* name : pictures)
            if (isShown(name)) names.emplace_back(name);
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("ImageView_win"));
    popup->setWin(OUTCOME_LOSE);
    EXPECT_THAT(shown(), ElementsAre("ImageView_lose", "ImageView_loseGift"));
    // Goes back to the win first, so that the draw has to switch the pictures itself instead of
    // inheriting them from the loss.
    popup->setWin(OUTCOME_WIN);
    popup->setWin(OUTCOME_DRAW);
    EXPECT_THAT(shown(), ElementsAre("ImageView_lose", "ImageView_loseGift"));
    popup->setWin(OUTCOME_UNKNOWN);
    EXPECT_THAT(shown(), ElementsAre("ImageView_lose", "ImageView_loseGift")) << "nothing changes";
    EXPECT_EQ(text("Label_nick"), "桥牌爱好者...") << "five Han characters at most";
    // Asked last, after the outcomes above have had their pictures shown.
    EXPECT_THAT(files::missingResources(), IsEmpty());
}

}  // namespace
