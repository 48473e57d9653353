// The mail with a contest's result: which buttons it offers by the way it was opened, what it shows of a
// finished contest and of a table that ended early, and where its buttons lead.

#include "engine/widgets/Text.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/common/ContestMail.h"
#include "scenes/common/EmailPopScene.h"
#include "scenes/common/FriShareScene.h"
#include "support/EngineTest.h"
#include "support/TestAccount.h"
#include "ui/Routes.h"
#include "util/Utils.h"

using namespace engine;
using namespace TarenContestProto;

namespace {

/// The screen that opened the mail, which notes what it hears.
struct Owner : BaseScene {
    // Stores each event in the order it arrives and reacts to none, so a press leaves the mail as
    // it was and a test can compare the complete list, which also catches an event too many.
    void notifyEvent(BaseScene* from, int event, int result) override {
        heard.push_back({from, event, result});
    }
    struct Event {
        BaseScene* from;
        int event;
        int result;
        // Lets EXPECT_EQ compare whole vectors of events; senders are compared by address.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> heard;
};

// Rank and reward count vary by test, while the fixed 120 and 35 are the figures that the tests
// read back as texts.
TContestRoundRecord finished(int rank, int rewards) {
    return {.iRank = rank,
            .iCoins = 120,
            .iContestPoints = 35,
            .iRewardCount = rewards,
            .iBoardsDone = 16,
            .iRecordKind = RECORD_KIND_FINISHED};
}

// The reward count is not set here and keeps its default; the points decide which of two texts the
// mail shows.
TContestRoundRecord endedEarly(int points) {
    return {.iRank = 0,
            .iCoins = 40,
            .iContestPoints = points,
            .iBoardsDone = 5,
            .iRecordKind = RECORD_KIND_ENDED_EARLY};
}

// Each test pushes a result into the shared models, opens the mail on an owner that records
// events, and then looks at the drawn nodes or taps them. The flags in PlayerInfoModel must be set
// before open(), because the choice of buttons depends on them.
class ContestMail : public EngineTest {
protected:
    ContestMail() {
        // Counts the visits instead of changing the scene, so the owner and the mail stay in place
        // for the checks that follow.
        Routes::get().openLobby = [this] { ++lobbies; };
        // As a finished contest leaves the flags when the contest table opens the mail itself.
        player.isContestRunning = false;
        player.isResultShownAtContestEnd = true;
    }

    /// The push as the session takes it, and the mail opened on it.
    EmailPopScene* open(const TContestRoundRecord& result) {
        // The result must be in the model first: the call that opens the mail takes the player's
        // details and a date, but no result.
        MatchInfoModel::Get()->NotifyResultInfo({.stRoundRecord = result});
        // Yields null for a record kind that has no mail, so tests assert on open() before they
        // use the widgets.
        mail = EmailPopScene::open(*owner, "桥牌爱好者小王同学", "", 20001, "2026.1.5");
        runFrame();
        return mail;
    }

    Widget* widget(const char* name) const { return mail->getNodeByName(name); }
    std::string text(const char* name) const { return mail->getNodeByName<Text>(name)->getString(); }
    // Goes by what is drawn instead of by one node's own visible flag, and finds nothing if the
    // name does not exist.
    bool isShown(const char* name) const {
        bool drawn = false;
        forEachDrawn(*mail, [&](Node& node) { drawn = drawn || node.getName() == name; });
        return drawn;
    }
    // The order matters: isShown() fails first for a name that is not there, so widget() is not
    // dereferenced when null.
    bool isOffered(const char* name) const {
        return isShown(name) && widget(name)->isBright() && widget(name)->isTouchEnabled();
    }
    void press(const char* name) { tap(widget(name)); }
    // Closing takes the mail off its owner, so the parent tells whether it is open. The test for
    // null covers a mail that never opened.
    bool isOpen() const { return mail && mail->getParent() == owner; }
    float middleOfCard() const { return widget("ImageView_midImg")->getWorldBox().centre().x; }

    TestAccount account;
    PlayerInfoModel& player = *PlayerInfoModel::Get();
    Owner* owner = add<Owner>();
    // Holds a reference, so the mail can still be asked for its parent after it has closed itself.
    RefPtr<EmailPopScene> mail;
    int lobbies = 0;
};

TEST_F(ContestMail, OffersTheButtonsThatFitHowItWasOpenedAndTheReward) {
    const struct {
        const char* when;
        bool shownAtEnd;
        bool running;
        int rewards;
        // The expected outcome: the three optional buttons, then the reward figure with its label.
        // With the contest over, one reward and the flag set, next and share are both offered;
        // without a reward, next stands alone.
        bool next, share, secondClose, reward;
    } cases[] = {
        {"the table opened it, with a reward", true, false, 1, true, true, false, true},
        {"the table opened it, without", true, false, 0, true, false, false, false},
        {"a mail button opened it, with a reward", false, false, 2, false, true, false, true},
        {"a mail button opened it, without", false, false, 0, false, false, true, false},
        {"the contest runs on, with a reward", true, true, 1, false, false, false, false},
        {"the contest runs on, without", false, true, 0, false, false, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.when);
        // Both flags are written for each case, since the models keep the values of the case
        // before.
        player.isResultShownAtContestEnd = test.shownAtEnd;
        player.isContestRunning = test.running;
        ASSERT_TRUE(open(finished(3, test.rewards)));
        EXPECT_EQ(isOffered("Button_next"), test.next);
        EXPECT_EQ(isOffered("Button_xuanYao"), test.share);
        EXPECT_EQ(isOffered("Button_guanBi"), test.secondClose);
        EXPECT_EQ(isShown("jiangLiNum") && isShown("Label_tip2"), test.reward);
        EXPECT_TRUE(isOffered("Button_close"));
        // A button that stands alone stands in the middle of the card.
        for (const char* alone : {"Button_next", "Button_xuanYao"}) {
            // Exactly one of the two is expected here, and isShown() picks which. In the second
            // case that is Button_next, in the third Button_xuanYao; with both on the card neither
            // has to be in the middle.
            if (test.next != test.share && isShown(alone)) {
                EXPECT_NEAR(widget(alone)->getWorldBox().centre().x, middleOfCard(), 1) << alone;
            }
        }
        // Takes this case's mail away before the next one opens on the same owner.
        mail->removeFromParent();
    }
}

TEST_F(ContestMail, AButtonSetGivenTwiceMovesItsButtonOnce) {
    ASSERT_TRUE(open(finished(1, 0)));
    // Opening without a reward has already applied this button set once, so x is the position
    // after the first move.
    const float x = widget("Button_next")->getWorldBox().centre().x;
    // A move relative to the present position would shift the button a second time here.
    mail->setType(EmailPopScene::BUTTONS_NEXT_ONLY);
    mail->setType(99);  // not a set: nothing changes
    runFrame();
    EXPECT_EQ(widget("Button_next")->getWorldBox().centre().x, x);
    EXPECT_TRUE(isOffered("Button_next"));
}

TEST_F(ContestMail, AFinishedContestShowsItsFiguresAndMarksTheResultAsRead) {
    player.isFriendShareAllowed = player.isCircleShareAllowed =
        false;  // as the last result's shares left them
    ASSERT_TRUE(open(finished(3, 2)));
    EXPECT_EQ(text("mingCi"), "第3名");
    EXPECT_EQ(text("qiaoBiNum"), "120");
    EXPECT_EQ(text("biSaiJiFenNum"), "35");
    EXPECT_EQ(text("jiangLiNum"), "2");
    // The push sets this flag and opening the mail clears it; a result whose mail does not open
    // leaves it set.
    EXPECT_FALSE(MatchInfoModel::Get()->isResultReceived);
    EXPECT_TRUE(player.isFriendShareAllowed && player.isCircleShareAllowed) << "a new result may be shared";
    EXPECT_EQ(mail->getZOrder(), EmailPopScene::kMailZOrder);
}

TEST_F(ContestMail, NextIsReportedToTheOwnerAndTheSecondCloseOnlyCloses) {
    ASSERT_TRUE(open(finished(2, 1)));
    press("Button_next");
    // Comparing the whole list also proves that the press was reported once, with the mail itself
    // as the sender.
    EXPECT_EQ(owner->heard, (std::vector<Owner::Event>{{mail.get(), EmailPopScene::kEventNextRound, 0}}));
    EXPECT_TRUE(isOpen()) << "the owner decides";

    // Without this flag and without a reward the mail offers the second close button. The first
    // mail is still open, and from here on the fixture looks at the new one.
    player.isResultShownAtContestEnd = false;
    ASSERT_TRUE(open(finished(2, 0)));
    press("Button_guanBi");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(lobbies, 0);
}

TEST_F(ContestMail, ShowingOffOpensTheShareWithTheResultAndThePlayer) {
    ASSERT_TRUE(open(finished(4, 3)));
    press("Button_xuanYao");
    FriShareScene* share = nullptr;
    // The share is laid over the mail as its child, so it is looked for there and not under the
    // owner.
    for (const auto& child : mail->getChildren()) {
        if (auto* found = dynamic_cast<FriShareScene*>(child.get())) share = found;
    }
    ASSERT_TRUE(share);
    EXPECT_EQ(share->getZOrder(), EmailPopScene::kShareZOrder);
    EXPECT_EQ(share->getNodeByName<Text>("Label_mingCi")->getString(), "第4名");
    EXPECT_EQ(share->getNodeByName<Text>("Label_num")->getString(), "3个");
    EXPECT_EQ(share->getNodeByName<Text>("Label_timeNow")->getString(), "2026.1.5");
    EXPECT_FALSE(share->getNodeByName<Text>("Label_nick")->getString().empty());
    EXPECT_TRUE(share->getNodeByName("Panel_matchShare")->isVisible());
}

TEST_F(ContestMail, ATableThatEndedEarlyShowsWhatWasPlayedAndClosesToTheLobby) {
    // Zero points bring up a text of their own, while 12 points bring up the label with the
    // figure.
    for (const int points : {0, 12}) {
        SCOPED_TRACE(points);
        ASSERT_TRUE(open(endedEarly(points)));
        EXPECT_EQ(text("Label_wanChengNum"), "5");
        EXPECT_EQ(text("Label_qiaoB"), "40");
        EXPECT_EQ(isShown("Label_tip4_Copy0"), points == 0);
        EXPECT_EQ(isShown("Label_tip4") && isShown("Label_jiFen"), points > 0);
        if (points > 0) {
            EXPECT_EQ(text("Label_jiFen"), "12");
        }
    }
    // The constructor's counter is compared with its value just before the press, so exactly one
    // visit to the lobby must come from this close.
    const int before = lobbies;
    press("Button_close");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(lobbies, before + 1);
}

TEST_F(ContestMail, AFinishedContestsCloseStaysWhereItIs) {
    ASSERT_TRUE(open(finished(1, 1)));
    press("Button_close");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(lobbies, 0);
}

TEST_F(ContestMail, AResultOfAnyOtherKindOpensNothing) {
    // Values around 1 and 3, the two kinds that do open a mail.
    for (const int kind : {0, 2, 4, -1}) {
        SCOPED_TRACE(kind);
        TContestRoundRecord result = finished(1, 1);
        result.iRecordKind = static_cast<E_RECORD_KIND>(kind);
        // The count of children would reveal a mail that was attached although open() returned
        // null.
        const std::size_t before = owner->getChildren().size();
        EXPECT_FALSE(open(result));
        EXPECT_EQ(owner->getChildren().size(), before);
        EXPECT_TRUE(MatchInfoModel::Get()->isResultReceived) << "the result stays unread";
    }
}

TEST_F(ContestMail, TheButtonPulsesUntilReadAndThenOpensTheMailWithThePlayersOwnDetails) {
    LoginModel::Get()->setUin(20001);
    const TarenCommProto::TPlayerInfo me{
        .tUserID = {.uUin = 20001}, .sName = "小王", .sHeadUrl = "http://127.0.0.1:9/head.png"};
    player.setPlayerInfoData(&me);
    std::vector<std::string> opened;
    Routes::get().openContestMail = [&](BaseScene& by, const std::string& nick, const std::string& head,
                                        uint32_t uin, const std::string& date) {
        EXPECT_EQ(&by, owner);
        opened.push_back(nick + " " + head + " " + std::to_string(uin) + " " + date);
    };
    Widget* button = create<Widget>();
    owner->addChild(button);
    // Hidden and at 0.9 to begin with, so the checks below prove that the pulse shows the button
    // and resets its scale to 1.
    button->setVisible(false);
    button->setScale(0.9f);

    pulseContestMail(button);
    EXPECT_TRUE(button->isVisible() && button->isTouchEnabled());
    EXPECT_EQ(button->getScaleX(), 1) << "from its own size";
    // Each second ends at a turning point of the pulse: 1 grows to 1.1, shrinks to 0.8 and grows
    // to 1.1 again.
    runFor(1);
    EXPECT_NEAR(button->getScaleX(), 1.1f, 0.02f);
    runFor(1);
    EXPECT_NEAR(button->getScaleX(), 0.8f, 0.02f);
    runFor(1);
    EXPECT_NEAR(button->getScaleX(), 1.1f, 0.02f) << "and on";

    // Set by hand because no result was pushed in this test; reading the mail has to clear it.
    MatchInfoModel::Get()->isResultReceived = true;
    readContestMail(*owner, button);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"小王 http://127.0.0.1:9/head.png 20001 " + Utils::getDateString()}));
    EXPECT_FALSE(player.isResultShownAtContestEnd) << "a mail read later offers no next round";
    EXPECT_FALSE(MatchInfoModel::Get()->isResultReceived);
    EXPECT_FALSE(button->isVisible() || button->isTouchEnabled());
    // Half a second is enough for a pulse that still ran to move the scale away from 1.
    runFor(0.5);
    EXPECT_EQ(button->getScaleX(), 1) << "stopped, at its own size";
}

}  // namespace
