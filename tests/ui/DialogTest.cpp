/*
 * Exercises dialogs by style and event: which answer they report, when they close, how they count
 * down and how their panels fit the text. Each test opens a dialog over a recording owner, taps
 * widgets by name or lets time pass, and then reads the owner's reports and the dialog's boxes and
 * labels. Opening another dialog removes the previous one and clears the reports, so expectations
 * on reports cover only the latest dialog. The owner's tap count is not cleared there and adds up
 * over a whole test.
 */
#include "ui/DialogNewScene.h"

#include "engine/io/Files.h"
#include "net/models/InviteModel.h"
#include "support/EngineTest.h"
#include "support/OwnerScreen.h"
#include "ui/Routes.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Report = OwnerScreen::Report;

// Two opposite corners are enough, because both boxes are upright rectangles.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

std::string repeated(const std::string& text, int times) {
    return times == 0 ? "" : text + repeated(text, times - 1);
}

class DialogTest : public EngineTest {
protected:
    // As narrow and as low as a screen gets.
    DialogTest() : EngineTest(kDesignSize) {}
    // Runs after every test, so a layout or picture that could not be found fails the test that
    // asked for it.
    ~DialogTest() override { EXPECT_THAT(files::missingResources(), IsEmpty()); }

    void open(DialogNewScene* opened) {
        if (dialog) dialog->removeFromParent();
        dialog = opened;
        // The owner is set before the dialog joins the tree, so even a result from its first frame
        // has a receiver.
        dialog->m_pOwnerScene = owner;
        owner->reports.clear();
        owner->addChild(dialog, kDialogZOrder);
    }
    void open(int style, int event, int seconds = 0, const std::string& text = "牌局已解散！") {
        open(DialogNewScene::create(style, event, seconds, text));
    }
    // The name of a widget to tap, "outside" or "back".
    void act(const std::string& what) {
        if (what == "back") {
            // A result of 1 is expected in every case, including those where the key neither
            // reports nor closes anything.
            EXPECT_EQ(dialog->onKeyBackReleased(), 1);
        } else {
            what == "outside" ? tap({5, 5}) : tap(dialog->getNodeByName(what.c_str()));
        }
    }
    // The fixture's own reference keeps a closed dialog alive, so its parent can still be asked
    // for.
    bool isOpen() const { return dialog->getParent() != nullptr; }
    Rect boxOf(const char* name) const { return dialog->getNodeByName(name)->getWorldBox(); }
    std::string textOf(const char* name) const { return dialog->getNodeByName<Text>(name)->getString(); }

    OwnerScreen* owner = add<OwnerScreen>();
    RefPtr<DialogNewScene> dialog;
};

TEST_F(DialogTest, EachAnswerIsReportedOrClosesTheDialogAndNoneReachesTheScreenBelow) {
    const struct {
        int style;
        int event;
        const char* action;
        // An empty list means that the owner must hear nothing. Unless closes is set, the dialog
        // has to stay open after its answer, even when it has reported one: style 100 with event
        // 410 reports 300 and stays, with event 200 it closes silently.
        std::vector<Report> reports;
        bool closes = false;
    } cases[] = {
        {100, 410, "comm_btn1", {{410, 300}}},
        {100, 410, "comm_label1", {{410, 304}}},
        {100, 410, "outside", {{410, 305}}},
        {100, 410, "back", {{410, 305}}},
        {100, 200, "comm_btn1", {}, true},
        {100, 200, "outside", {}, true},
        {100, 200, "back", {}, true},
        {101, 200, "outside", {}},
        {101, 212, "comm_btn2", {{212, 301}}},
        {101, 212, "outside", {{212, 300}}},
        {101, 212, "back", {{212, 435}}},
        {101, 415, "outside", {{415, 300}}},
        {101, 414, "back", {{414, 435}}},
        {101, 227, "comm_btn1", {{227, 300}}},
        {101, 227, "outside", {}},
        {101, 201, "comm_btn1", {}, true},
        {101, 202, "comm_btn2", {{202, 301}}},
        {101, 223, "comm_btn1", {}, true},
        {104, 408, "comm_close", {{408, 305}}},
        {105, 213, "comm_btn1", {{213, 300}}},
        {107, 215, "comm_btn1", {{215, 300}}},
        {420, 7, "comm_close", {}},
        {424, 425, "comm_close", {{425, 300}}},
        {433, 431, "comm_btn1", {{431, 300}}},
        {436, 100, "comm_btn1", {{436, 300}}},
        {437, 100, "comm_btn1", {{437, 300}}},
        {437, 100, "back", {{100, 305}}},
    };
    // Some pairs are easy to mix up. For 101 with 212, a tap outside reports 300 but the back key
    // 435. For 437 with 100, the button reports the style as its event, {437, 300}, while the back
    // key reports the event itself, {100, 305}.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.style << " " << each.event << " " << each.action);
        open(each.style, each.event);
        act(each.action);
        EXPECT_EQ(owner->reports, each.reports);
        EXPECT_EQ(isOpen(), !each.closes);
    }
    // Checked after all cases, so one tap that slipped through any of these dialogs, even one
    // beside the panel, would show here.
    EXPECT_EQ(owner->taps, 0);
}

TEST_F(DialogTest, AStyleWithoutALayoutGivesNoDialog) {
    EXPECT_EQ(DialogNewScene::create(106, DLG_EVT_INFO, 0, "你好"), nullptr);
}

TEST_F(DialogTest, TheQuestionsOfAnInvitationActOnTheAnswerThemselves) {
    int logins = 0;
    Routes::get().openLogin = [&](const std::string&) { ++logins; };

    // The invitation and the message queue are shared objects that outlive each dialog, so the
    // order of the three questions matters: the first must leave the queue empty for the count of
    // 1 after the second to prove anything.
    InviteModel::Get()->fromString("7-1-4-2-pw-3");
    InviteModel::Get()->setWakeupOpenId("other");
    open(DLG_STYLE_CONFIRM, DLG_EVT_SWITCH_ACCOUNT);
    act("comm_btn1");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(InviteModel::Get()->hasInviteInfo());
    EXPECT_EQ(InviteModel::Get()->getWakeupOpenId(), "");
    EXPECT_EQ(ManageMsg::Get()->getMsgsCount(), 0);

    open(DLG_STYLE_CONFIRM, DLG_EVT_SWITCH_ACCOUNT);
    act("comm_btn2");
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(ManageMsg::Get()->getMsgsCount(), 1);
    EXPECT_EQ(ManageMsg::Get()->getLastMsg()->id, MSG_SWITCH_ACCOUNT);

    open(DLG_STYLE_CONFIRM, DLG_EVT_SWITCH_TO_FRIEND_TABLE);
    act("comm_btn2");
    // This answer is also handled by the dialog itself, through the login route replaced above.
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(logins, 1);
}

TEST_F(DialogTest, AToastBlocksNothingAndGoesWithoutAWord) {
    for (const int event : {DLG_EVT_TOAST, DLG_EVT_INFO}) {
        open(DLG_STYLE_TOAST, event, 2);
        act("comm_label1");
        act("outside");
        // 1.9 seconds is just short of the toast's 2, and the 0.2 that follow take it to 2.1, just
        // past the end.
        runFor(1.9);
        EXPECT_TRUE(isOpen());
        runFor(0.2);
        EXPECT_FALSE(isOpen());
        EXPECT_THAT(owner->reports, IsEmpty());
    }
    // Two taps on each of two toasts: all four reached the owner, even those aimed at the label.
    EXPECT_EQ(owner->taps, 4);
}

TEST_F(DialogTest, ShowToastReplacesTheParentsLastOne) {
    // Held by reference, because the second toast takes the first from its parent and the test
    // still asks for that parent afterwards.
    const RefPtr<DialogNewScene> first = showToast("还没轮到你出牌！");
    dialog = showToast("比赛开始");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(dialog->getParent(), scene());
    runFor(2.1);
    EXPECT_FALSE(isOpen());
    // Without a parent there is nothing to show the toast on, so none is returned.
    EXPECT_EQ(showToast("比赛开始", kDialogZOrder, nullptr), nullptr);
}

TEST_F(DialogTest, AToastGrowsPastThirteenCharactersButNeverOffTheScreen) {
    const auto stripFor = [&](int characters) {
        open(DLG_STYLE_TOAST, DLG_EVT_TOAST, 2, repeated("啊", characters));
        EXPECT_TRUE(encloses(boxOf("comm_bg1"), boxOf("comm_label1")));
        return boxOf("comm_bg1");
    };
    const Rect least = stripFor(1);
    // Must be read while the toast of one character is open, since the next call replaces it.
    const float character = boxOf("comm_label1").width;
    EXPECT_EQ(stripFor(13), least);
    // Of 20 characters, 7 lie beyond the 13 that fit the least strip, so it grows by 7 character
    // widths, give or take one unit for rounding.
    EXPECT_NEAR(stripFor(20).width, least.width + 7 * character, 1);
    EXPECT_TRUE(encloses(Rect::of(kDesignSize), stripFor(70)));
}

TEST_F(DialogTest, AConnectingToastHasASpinnerAndReportsItsTimeOutUntilItIsRemoved) {
    open(DLG_STYLE_TOAST, DLG_EVT_CONNECTING, 30, "正在拼命连接...");
    const Node* spinner = dialog->seek("loading");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(encloses(boxOf("comm_bg1"), spinner->getParent()->getWorldBox()));

    runFor(29.9);
    EXPECT_THAT(owner->reports, IsEmpty());
    runFor(0.2);
    // More than one report within a tenth of a second shows that the time-out is repeated while
    // the toast stays, so an owner has to expect it several times.
    EXPECT_THAT(owner->reports,
                testing::AllOf(testing::SizeIs(testing::Gt(1)), testing::Each(Report{430, 306})));
}

TEST_F(DialogTest, RetryingWaitsForTheCountDown) {
    open(DLG_STYLE_RETRY_COUNTDOWN, DLG_EVT_RECONNECT, 3);
    for (const char* shown : {"3", "2", "1"}) {
        EXPECT_EQ(textOf("time_label"), shown);
        // While the count runs, a tap on the button counts as a tap on the background.
        act("comm_btn2");
        runFor(1);
    }
    // The exchange also empties the list, so the check after the next tap sees that tap alone.
    EXPECT_THAT(std::exchange(owner->reports, {}), testing::Each(Report{213, DLG_RESULT_BG_TAP}));
    EXPECT_FALSE(dialog->getNodeByName("time_label")->isVisible());
    act("comm_btn2");
    EXPECT_THAT(owner->reports, ElementsAre(Report{213, 301}));
}

TEST_F(DialogTest, TheBusyNoticeCannotBeConfirmedUntilItsTimeIsUp) {
    open(DLG_STYLE_SERVER_BUSY, DLG_EVT_SERVER_BUSY_SECONDS, 10);
    runFor(9.9);
    act("comm_btn1");
    runFor(1);
    act("comm_btn1");
    // The tap at 9.9 seconds gives 304, the one at 10.9 gives 300, from the same button.
    EXPECT_THAT(owner->reports, ElementsAre(Report{432, 304}, Report{432, 300}));
}

TEST_F(DialogTest, TextsCountDown) {
    const struct {
        int style;
        int event;
        int seconds;
        const char* twoSecondsLater;
    } cases[] = {
        {107, 215, 12, "请稍后(10)"},
        {107, 215, 1, "请稍后(0)"},
        {107, 215, 0, "请稍后"},
        {427, 428, 60, "对方断线,58秒后自动解散"},
        {427, 429, 60, "对方断线,58秒后将判他负，请等待..."},
        {433, 432, 10, "服务器繁忙,请8秒后再重试"},
        {433, 434, 300, "服务器繁忙,请04:58后再重试!"},
        {433, 434, 3727, "服务器繁忙,请02:05后再重试!"},
    };
    // The given text is used only by style 107; the others build their own sentence. The count
    // stops at zero, as 1 second shows 0 after two, while a start of 0 shows no number. With event
    // 434 the rest appears as minutes and seconds: 300 - 2 = 298, which is 04:58.
    for (const auto& each : cases) {
        open(each.style, each.event, each.seconds, "请稍后");
        runFor(2);
        EXPECT_EQ(textOf("comm_label1"), each.twoSecondsLater);
        EXPECT_TRUE(encloses(boxOf("comm_bg1"), boxOf("comm_label1")));
    }
}

TEST_F(DialogTest, AClockThatIsSetBackDoesNotEndTheCountDown) {
    open(DLG_STYLE_COUNTDOWN_TEXT, DLG_EVT_NONE, 5, "");
    // Moves the clock back an hour in mid-count. The label must keep to the 5 seconds it started
    // with instead of showing an hour more.
    Clock::takeOver(Clock::wallTime() - std::chrono::hours(1));
    runFrame();
    EXPECT_EQ(textOf("comm_label1"), "(5)");
    EXPECT_THAT(owner->reports, IsEmpty());
}

TEST_F(DialogTest, ThePanelMakesRoomForEveryLineOfItsText) {
    for (const int style : {100, 101, 104, 105, 107, 422, 436}) {
        // The first text is 140 characters without a break and has to be wrapped; the second
        // brings its own line breaks and ends in a byte that is never valid in UTF-8, which must
        // not upset the measuring.
        for (const std::string& text : {repeated("很长的公告", 28), repeated("短行\n", 6) + "\xFF"}) {
            SCOPED_TRACE(style);
            open(style, DLG_EVT_NONE, 0, text);
            EXPECT_TRUE(encloses(Rect::of(kDesignSize), boxOf("comm_bg1")));
            EXPECT_TRUE(encloses(boxOf("comm_texts"), boxOf("comm_label1")));
            EXPECT_TRUE(encloses(boxOf("comm_bg1"), boxOf("comm_texts")));
            // The y axis points up, so the text area's lower edge has to lie above the button's
            // upper edge.
            EXPECT_GT(boxOf("comm_texts").y, boxOf("comm_btn1").maxY());
        }
    }
}

TEST_F(DialogTest, ATextTooLongForTheScreenScrollsToItsEnd) {
    open(DLG_STYLE_ANNOUNCEMENT, DLG_EVT_NONE, 0, repeated("一行\n", 12));
    const Rect window = boxOf("comm_texts");
    EXPECT_TRUE(encloses(Rect::of(kDesignSize), boxOf("comm_bg1")));
    // Before any drag the tops coincide, so reading starts at the first line.
    EXPECT_EQ(boxOf("comm_label1").maxY(), window.maxY());

    drag(window.centre(), window.centre() + Point{0, 250});
    runFor(1);
    // Now the lower edges coincide: the last line is in view, with no gap beneath it.
    EXPECT_EQ(boxOf("comm_label1").y, window.y);
    act("comm_btn1");
    // A single report also proves that the drag itself was not taken for a tap.
    EXPECT_THAT(owner->reports, ElementsAre(Report{436, 300}));
}

TEST_F(DialogTest, TheDialogsOfSeveralTextsShowThemAllInThePanel) {
    open(DialogNewScene::createUpdate(DLG_STYLE_THREE_TEXTS, DLG_EVT_NONE, 0, "一", "二", "三"));
    EXPECT_EQ(textOf("comm_label1") + textOf("comm_label2") + textOf("comm_label3"), "一二三");
    EXPECT_TRUE(encloses(boxOf("comm_texts"), boxOf("comm_label3")));

    open(DLG_STYLE_PANEL_10, DLG_EVT_TELL_BY_NQ, 0, "四");
    EXPECT_EQ(textOf("comm_label4") + textOf("Label_5508"), "四用蓝羽告诉TA");

    open(DialogNewScene::createWatch(DLG_STYLE_GAME_RESULT, DLG_EVT_NONE, 0, repeated("梅", 30), "胜",
                                     "阿桥"));
    EXPECT_EQ(textOf("lose_label"), "阿桥 !");
    // The winner's name must end exactly where the middle label begins, whatever its length.
    EXPECT_EQ(boxOf("win_label").maxX(), boxOf("middle_label").x);
    EXPECT_TRUE(encloses(boxOf("comm_bg1"), boxOf("comm_label1")));
    EXPECT_TRUE(encloses(boxOf("comm_bg1"), boxOf("lose_label")));
}

}  // namespace
