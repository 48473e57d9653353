/*
 * Opens the screen that ends a board, feeds it results and players, and reads back the labels,
 * pictures and animations that it draws. Results come from scored, which applies the real scoring
 * functions, or from boards played on a TestTable. The ResultScreen fixture puts each screen on an
 * Owner, which records the events it sends and removes it, and after each test compares the list
 * of missing resources with the one taken at the start. Most tests call open, then setDetail, then
 * setUserDetail. ResultScreenShape repeats the layout check on three window sizes without a
 * session.
 */
#include <climits>

#include "bridge/BaseGame.h"
#include "bridge/TestTable.h"
#include "bridge/result/XinShouGameOver.h"
#include "engine/io/Files.h"
#include "engine/widgets/Text.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "support/LoopbackHttpServer.h"
#include "support/Notation.h"
#include "support/SessionTest.h"
#include "ui/Routes.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kWin = "shengli_07_shuchu_OK";
constexpr const char* kDraw = "pingju_02_shucu";
constexpr const char* kLose = "shibai_02_shucu";

/// A vulnerable board, scored by the rules.
TCMD_NOTIFY_MONEY_SCORE scored(const char* contract, SeatId declarer, int tricks, int honourPoints) {
    const ScoreParts parts = scoreBoard(notation::contract(contract), true, tricks);
    TCMD_NOTIFY_MONEY_SCORE result{
        .parts = parts, .honourPoints = honourPoints, .tricksOverOrUnder = std::abs(parts.margin)};
    const int score = std::abs(parts.forDeclarer());
    for (const SeatId seat : kSeats) {
        // The sign is positive for the winners: the declarer's side if the contract is made, and
        // the defenders if it is not, where both operands are false and so compare equal.
        const int sign = onSameSide(seat, declarer) == parts.isMade() ? 1 : -1;
        result.scores[seat] = sign * score;
        result.imps[seat] = sign * getImpValue(score);
        // In the boards below, each honour point above 20 takes one off the IMPs and each one
        // under 20 adds one: 12 IMPs with 22 points give 10, and 15 IMPs with 19 points give 16.
        result.adjustedScores[seat] = sign * adjustedScore(getImpValue(score), honourPoints);
    }
    return result;
}

/// 680 points, 12 IMPs and an adjusted score of 10 for seats 0 and 2.
TCMD_NOTIFY_MONEY_SCORE fourSpadesPlusTwo() {
    // Vulnerable, this is 120 for the tricks, 500 for game and 60 for two overtricks.
    return scored("4S", 0, 12, 22);
}

// Stands in for the table that owns the screen. Removing the sender does not end its life, because
// the fixture's RefPtr still holds it and tests may go on asking it.
struct Owner : BaseScene {
    void notifyEvent(BaseScene* from, int event, int result) override {
        events.emplace_back(event, result);
        from->removeFromParent();
    }
    std::vector<std::pair<int, int>> events;
};

/// The session is there for the account, and for the tutorial's way to an online table.
class ResultScreen : public SessionTest {
protected:
    // Replaces the screen of an earlier call, so a test can loop over cases. The owner is set
    // before the screen joins the scene, and the view of the player who left is given before any
    // result or player detail.
    template <class Screen = gameOver>
    void open(int escapedView = gameOver::kNobodyLeft) {
        if (screen) screen->removeFromParent();
        screen = Screen::create(true);
        screen->m_pOwnerScene = owner;
        owner->addChild(screen, 300);
        screen->getEscapeId(escapedView);
    }
    // The contract and vulnerability are always those of fourSpadesPlusTwo. Without a reference
    // seat the screen takes the user's own seat from GameInfoModel.
    void show(const TCMD_NOTIFY_MONEY_SCORE& result, SeatId referenceSeat = kNoSeat) {
        screen->setDetail(result, VUL_BOTH, notation::call("4S"), referenceSeat);
    }
    void press(const char* button) {
        runFor(0.4);  // the card slides in
        tap(screen->getNodeByName(button));
    }

    /// Those of the nodes that the player can see.
    Texts shown(const Texts& names) const {
        Texts seen;
        forEachDrawn(*screen, [&](Node& node) {
            if (std::ranges::count(names, node.getName())) seen.push_back(node.getName());
        });
        return seen;
    }
    Texts texts(const Texts& labels) const {
        Texts texts;
        for (const std::string& label : labels) texts.push_back(screen->seek<Text>(label)->getString());
        return texts;
    }
    // std::stoi throws on a label without a number, which fails the test, and also on one beyond
    // the range of int.
    int number(const std::string& label) const { return std::stoi(texts({label})[0]); }
    // IMPs and adjusted score of the own side, then the same two for the opponents.
    Texts sides() const {
        return texts({"Label_impNum0", "Label_scoreNum0", "Label_impNum1", "Label_scoreNum1"});
    }
    Texts animations() const { return shown({kWin, kDraw, kLose, "Panel_title"}); }
    bool shows(const char* image, const char* picture) const {
        return screen->seek<ImageView>(image)->getPicture() == loadPicture(picture);
    }
    Color3B middleOf(const char* name) { return colorAt(screen->seek(name)->getWorldBox().centre()); }

    /// The digits on screen, each with its distance to the right of the win animation.
    std::vector<std::pair<int, long>> digits() const {
        std::vector<std::pair<int, long>> digits;
        forEachDrawn(*screen, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            for (int digit = 0; sprite && digit < 10; ++digit) {
                if (sprite->getPicture() != loadPicture("bridge_action/" + std::to_string(digit) + ".png"))
                    continue;
                digits.emplace_back(
                    digit, std::lround(node.getWorldPosition().x - screen->seek(kWin)->getWorldPosition().x));
            }
        });
        return digits;
    }

    // Fails any test whose screen asked for a picture or layout that does not exist, even if the
    // test looks at something else.
    void TearDown() override { EXPECT_EQ(files::missingResources(), m_missingBefore); }

    Owner* owner = add<Owner>();
    RefPtr<gameOver> screen;

private:
    // Declared last, so it is filled after the session and the owner are set up. Resources already
    // missing by then are not blamed on the test.
    decltype(files::missingResources()) m_missingBefore = files::missingResources();
};

// The figures

TEST_F(ResultScreen, AMadeContractIsItemised) {
    open();
    screen->setDetail(scored("6HX", 0, 13, 30), VUL_NS, notation::call("6H"));
    // North sits opposite the user, so the declarer at the bottom is named South.
    screen->setUserDetail({.view = VIEW_BOTTOM, .declarer = VIEW_BOTTOM, .north = VIEW_TOP});

    EXPECT_TRUE(shows("contractImg", "hong2_6.png") && shows("ImageView_detailhuase", "dingyue2_3.png"));
    EXPECT_THAT(texts({"Label_banker", "Label_jukuangNum", "Label_margin"}),
                ElementsAre("南", "南北有局", "超 1 墩"));
    EXPECT_THAT(sides(), ElementsAre("18", "8", "-18", "-8"));
    EXPECT_THAT(
        shown({"ImageView_NS", "ImageView_EW", "ImageView_Zhuang0", "ImageView_Zhuang2", "Panel_click2"}),
        ElementsAre("ImageView_NS", "ImageView_Zhuang0"));

    press("Button_detail");
    EXPECT_THAT(shown({"Panel_click1", "Panel_1", "Panel_2"}), ElementsAre("Panel_1"));
    EXPECT_THAT(texts({"Label1_num", "Label2_num", "Label3_num", "Label4_num", "Label5_num", "Label6_num",
                       "Label7_num", "Label8_num", "Label_dibuNum"}),
                ElementsAre("360", "500", "50", "750", "200", "1860", "18", "30", "8"));

    press("Button_jiesuan");
    EXPECT_THAT(shown({"Panel_click1", "Panel_click2"}), ElementsAre("Panel_click1"));
    EXPECT_TRUE(screen->getNodeByName("Button_jiesuan")->isFocused());
    EXPECT_FALSE(screen->getNodeByName("Button_detail")->isFocused());
}

// Nine tricks were needed and five made, so four are missing. Doubled and vulnerable they cost
// 200, 300 and 600, together 1100 or 15 IMPs. The marked side is the one that gained, East and
// West, although the user declared.
TEST_F(ResultScreen, ADefeatedContractIsItemisedForTheDefenders) {
    open();
    screen->setDetail(scored("3NX", 0, 5, 19), VUL_BOTH, notation::call("3N"));
    screen->setUserDetail({.view = VIEW_BOTTOM, .declarer = VIEW_BOTTOM, .north = VIEW_TOP});
    press("Button_detail");

    EXPECT_THAT(shown({"ImageView_NS", "ImageView_EW", "Panel_1", "Panel_2"}),
                ElementsAre("ImageView_EW", "Panel_2"));
    EXPECT_THAT(texts({"Panel_2_Label1_num", "Panel_2_Label2_num", "Panel_2_Label3_num", "Panel_2_Label4_num",
                       "Panel_2_Label5_num", "Panel_2_Label7_num", "Panel_2_Label8_num", "Label_dibuNum",
                       "Label_margin"}),
                ElementsAre("4", "200", "300", "600", "1100", "15", "19", "16", "宕 4 墩"));
}

TEST_F(ResultScreen, TheFiguresOfPlayedBoardsAddUp) {
    TestTable table;
    for (int board = 0; board < kBoardsPerCycle; ++board) {
        // A board that does not get as far as CMD_GAME_END is started again, as only a finished
        // one has a score to show.
        do {
            table.server->onGameStart();
        } while (!table.skipTo(CMD_GAME_END));
        const auto round = table.last<RoundInfoMsg>().round;
        const auto north = static_cast<ViewId>(table.last<RoundImpMsg>().north);
        const auto result = table.last<TCMD_NOTIFY_MONEY_SCORE>();
        open();
        screen->setDetail(result, round.vulnerability, round.contract);
        screen->setUserDetail({.declarer = static_cast<ViewId>(round.declarer), .north = north});

        const bool made = screen->getNodeByName("Panel_1")->isVisible();
        const std::string stem = made ? "Label" : "Panel_2_Label";
        const auto line = [&](int n) { return number(stem + std::to_string(n) + "_num"); };
        const int total = line(made ? 6 : 5);
        EXPECT_EQ(total, line(2) + line(3) + line(4) + (made ? line(1) + line(5) : 0));
        EXPECT_EQ(line(7), getImpValue(total));

        // True if the user's side won. For a user sitting North or South the NS mark must show.
        // For one sitting East or West it must not, and then both sides of the comparison are
        // false.
        const bool userIsMarked = screen->getNodeByName("ImageView_NS")->isVisible() == onSameSide(0, north);
        const std::string winners = userIsMarked ? "0" : "1";
        EXPECT_EQ(result.scores[0], userIsMarked ? total : -total);
        EXPECT_EQ(number("Label_impNum" + winners), line(7));
        EXPECT_EQ(number("Label_scoreNum" + winners), number("Label_dibuNum"));
    }
}

TEST_F(ResultScreen, TheOwnSideIsThatOfTheReferenceSeat) {
    TarenZoneProto::TResponseSitDown table;
    table.nSeatID = 3;
    GameInfoModel::Get()->onResponseSitDown(table);
    auto result = fourSpadesPlusTwo();
    // Four different values reveal which seat each figure was read from. For seat 3 the opponents'
    // figure is that of seat 0, and for seat 2 that of seat 3, so it is the next seat round the
    // table that speaks for them.
    result.imps = {100, 101, 102, 103};

    open();
    show(result);
    EXPECT_THAT(sides(), ElementsAre("103", "-10", "100", "10"));
    show(result, 2);
    EXPECT_THAT(sides(), ElementsAre("102", "10", "103", "-10"));
}

// Out-of-range enum values, a contract of 255 and a reference seat of INT_MAX must not upset the
// screen. The figures have to be added in more than 32 bits: 2147483647 IMPs less INT_MIN honour
// points plus 20 is 4294967315.
TEST_F(ResultScreen, AbsurdFiguresAreShownAsTheyCome) {
    TCMD_NOTIFY_MONEY_SCORE result{.imps = {INT_MAX}, .adjustedScores = {INT_MAX}, .honourPoints = INT_MIN};
    open();
    screen->setDetail(result, static_cast<Vulnerability>(7), 255, INT_MAX);
    screen->setUserDetail({.view = static_cast<ViewId>(4)});
    screen->setUserDetail({.declarer = static_cast<ViewId>(-1), .north = VIEW_RIGHT});
    runFor(3);

    EXPECT_THAT(texts({"Label_scoreNum0", "Label_dibuNum"}), ElementsAre("2147483647", "4294967315"));
}

// The players

TEST_F(ResultScreen, APlayerWhoLeftIsMarkedAndTheirPartnerStandsForTheSide) {
    // Seats 1 and 3 win here with 12 IMPs and an adjusted 10. Seat 1 then gets the figures of a
    // player who left, 0 and -20, so the expected 12 and 10 can only have come from seat 3.
    auto result = scored("4S", 3, 12, 22);
    result.scores[1] = result.imps[1] = 0;
    result.adjustedScores[1] = -20;
    const auto seat = [&] {
        show(result);
        // With North at VIEW_RIGHT, the bottom view is East and the left one South. The plain
        // screen puts the mark for leaving in place of South, while XinShouGameOver keeps the
        // direction.
        for (const ViewId view : kViews) screen->setUserDetail({.view = view, .north = VIEW_RIGHT});
    };

    open(VIEW_LEFT);
    seat();
    EXPECT_THAT(shown({"escape_0", "escape_1", "escape_2", "escape_3"}), ElementsAre("escape_1"));
    EXPECT_TRUE(shows("location_0", "gameLayer/East.png") && shows("location_1", "taoPaoImg.png"));
    EXPECT_THAT(sides(), ElementsAre("-12", "-10", "12", "10"));
    EXPECT_THAT(texts({"Label_Name1", "Label6_num", "Label7_num", "Label_dibuNum"}),
                ElementsAre("已离开", "680", "12", "10"));

    result = fourSpadesPlusTwo();
    open<XinShouGameOver>(VIEW_LEFT);
    seat();
    EXPECT_TRUE(shows("location_1", "gameLayer/South.png"));
    EXPECT_THAT(sides(), ElementsAre("12", "10", "0", "-20"));
}

// The four fallbacks in turn: no nick gives the general word for a player, a long one is cut after
// five characters, one made of nothing but an emoji gives way to the uin, and a view never filled
// in counts as having left.
TEST_F(ResultScreen, EveryPlayerHasAName) {
    open();
    screen->setUserDetail({.view = VIEW_BOTTOM});
    screen->setUserDetail({.view = VIEW_LEFT, .nick = "爱打桥牌的小梅花", .uin = 4711});
    screen->setUserDetail({.view = VIEW_TOP, .nick = "🌸", .uin = 4712});

    EXPECT_THAT(texts({"Label_Name0", "Label_Name1", "Label_Name2", "Label_Name3"}),
                ElementsAre("玩家", "爱打桥牌的...", "4712", "已离开"));
}

TEST_F(ResultScreen, HeadsAreDownloadedForPeopleAndAreTheAppsOwnForComputerPlayers) {
    constexpr Color3B kRed{255, 0, 0};
    const Bitmap red(132, 132, Color4B::of(kRed, 255));
    const std::string file = files::writablePath() + "red.png";
    ASSERT_TRUE(red.save(file));
    addPicture("robot.png", red);
    LoopbackHttpServer web;
    web.reply("/head", {.body = *files::read(file)});

    open();
    runFor(0.4);
    const Color3B defaultHead = middleOf("Image_Head0");
    screen->setUserDetail({.view = VIEW_LEFT, .headUrl = web.url("/head"), .uin = 11});
    screen->setUserDetail({.view = VIEW_TOP, .headUrl = "robot.png", .uin = 10});
    // Neither 0 nor 12 is the uin of a player set above, so these two pictures must not land on
    // anyone's head. The check of Image_Head0 further down depends on it.
    screen->onNetDataLoader(file.c_str(), 0);
    screen->onNetDataLoader(file.c_str(), 12);

    // The download finishes at some later frame, so each attempt runs a frame first. The comma
    // expression then yields the comparison.
    EXPECT_TRUE(eventually([&] { return runFrame(), middleOf("Image_Head1") == kRed; }));
    EXPECT_EQ(screen->seek("Image_Head1")->getWorldBox().size(),
              screen->seek("Image_Head0")->getWorldBox().size());
    EXPECT_EQ(middleOf("Image_Head2"), kRed);
    EXPECT_EQ(middleOf("Image_Head0"), defaultHead);
    // A computer player's name comes from the server, and may point anywhere.
    for (const std::string& name : {file, "../../../../../../../.." + file}) {
        // Setting a picture that works first turns the head red. If the next call just ignored the
        // bad name, the red would stay and the comparison with the default head would fail.
        screen->setUserDetail({.view = VIEW_RIGHT, .headUrl = "robot.png", .uin = 3});
        screen->setUserDetail({.view = VIEW_RIGHT, .headUrl = name, .uin = 3});
        EXPECT_EQ(middleOf("Image_Head3"), defaultHead) << name;
    }
}

// The outcome

TEST_F(ResultScreen, EachOutcomeHasItsAnimation) {
    const std::pair<BoardOutcome, const char*> cases[] = {
        {OUTCOME_WIN, kWin}, {OUTCOME_DRAW, kDraw}, {OUTCOME_LOSE, kLose}, {OUTCOME_UNKNOWN, "Panel_title"}};
    for (const auto& [outcome, animation] : cases) {
        open();
        screen->setWin(outcome);
        // Seat 1 is on the losing side with an adjusted score of -10, and no digits are expected,
        // not even beside the win animation.
        show(fourSpadesPlusTwo(), 1);
        runFor(6);
        EXPECT_THAT(animations(), ElementsAre(animation));
        EXPECT_THAT(digits(), IsEmpty());
    }
}

TEST_F(ResultScreen, AWinPlaysOnceWhateverTheOwnerSaysFirst) {
    for (const BoardOutcome before : {OUTCOME_WIN, OUTCOME_UNKNOWN, OUTCOME_LOSE}) {
        open();
        screen->setWin(before);
        show(fourSpadesPlusTwo());
        // The outcome may arrive before the result, after it, or both, and setFupanResult may
        // follow. The adjusted score of 10 has two digits, so an animation started twice would
        // show up as four.
        screen->setWin(OUTCOME_WIN);
        screen->setFupanResult(0);
        runFor(3);
        EXPECT_THAT(animations(), ElementsAre(kWin));
        EXPECT_EQ(digits().size(), 2u);
    }
}

// Looks just before and just after the two-second mark, at 1.9 and 2.1 seconds. One digit has its
// own position, and two stand 32 apart.
TEST_F(ResultScreen, TheWinnersScoreJoinsTheAnimationAfterTwoSeconds) {
    const auto digitsOf = [&](int score) {
        open();
        show({.adjustedScores = {score}});
        runFor(1.9);
        EXPECT_THAT(digits(), IsEmpty());
        runFor(0.2);
        return digits();
    };
    EXPECT_THAT(digitsOf(7), ElementsAre(Pair(7, 265)));
    EXPECT_THAT(digitsOf(25), ElementsAre(Pair(2, 245), Pair(5, 277)));
    EXPECT_THAT(digitsOf(40), ElementsAre(Pair(4, 245), Pair(0, 277)));
    EXPECT_THAT(digitsOf(123), IsEmpty()) << "no board gives so much, and two of its digits would mislead";
}

// The buttons

TEST_F(ResultScreen, OnlyTheCloseButtonAndTheBackKeyCloseIt) {
    // Fills the window beneath the screen and fails on any touch, which proves that the screen
    // lets none through to the table, not even beside its card.
    auto* below = create<Panel>();
    below->setSize(director.getWinSize());
    below->setTouchEnabled(true);
    below->setTouchCallback([](Ref*, TouchEventType) { ADD_FAILURE() << "the table was touched"; });
    owner->addChild(below);

    open();
    tap({5, 5});
    EXPECT_THAT(owner->events, IsEmpty());
    press("Button_close");
    // The first screen was removed by the owner, so the back key needs a new one. Both ways out
    // must send the same event.
    open<XinShouGameOver>();
    EXPECT_NE(screen->onKeyBackReleased(), 0);
    EXPECT_THAT(owner->events, ElementsAre(Pair(503, 0), Pair(503, 0)));
}

TEST_F(ResultScreen, SharingHandsOverTheUsersResult) {
    using namespace std::chrono;
    // tm_mon counts from 0, so the 2 here appears as 3 in the shared text.
    std::tm noon{.tm_hour = 12, .tm_mday = 9, .tm_mon = 2, .tm_year = 124};
    Clock::takeOver(system_clock::from_time_t(std::mktime(&noon)));
    std::vector<BoardShare> shared;
    Routes::get().openBoardShare = [&](BaseScene& from, const BoardShare& share) {
        EXPECT_EQ(&from, screen.get());
        shared.push_back(share);
    };
    PlayerInfoModel& player = *PlayerInfoModel::Get();
    player.isFriendShareAllowed = player.isCircleShareAllowed = false;

    open<XinShouGameOver>();
    EXPECT_FALSE(player.isFriendShareAllowed || player.isCircleShareAllowed);
    open();
    EXPECT_TRUE(player.isFriendShareAllowed && player.isCircleShareAllowed);
    screen->setWin(OUTCOME_LOSE);
    // With seat 1 as reference the shared score is that of the losing side, -680 and -10. The
    // name, uin and head must be those of the bottom view, even though another player is set
    // first.
    show(fourSpadesPlusTwo(), 1);
    screen->setUserDetail({.view = VIEW_RIGHT, .nick = "Ben", .uin = 2});
    screen->setUserDetail({.view = VIEW_BOTTOM, .nick = "朵朵", .headUrl = "headicon_1.png", .uin = 7});
    press("Button_xuanYao");

    EXPECT_THAT(shared,
                ElementsAre(BoardShare{-680, -10, OUTCOME_LOSE, "朵朵", 7, "headicon_1.png", "2024.3.9"}));
}

TEST_F(ResultScreen, NeitherAWatcherNorAReplayNorAGuestShares) {
    Routes::get().openBoardShare = [](BaseScene&, const BoardShare&) { ADD_FAILURE() << "shared"; };

    // Set before open, so that the screen is created for a watcher. It is taken back below, or the
    // later cases would pass for this reason instead of their own.
    GameInfoModel::Get()->isWatching = true;
    open();
    press("Button_xuanYao");
    EXPECT_FALSE(screen->getNodeByName("Button_xuanYao")->isBright());

    GameInfoModel::Get()->isWatching = false;
    open();
    screen->showXuanYan(false);
    press("Button_xuanYao");

    account.loginType = LOGIN_TYPE_GUEST;
    open();
    press("Button_xuanYao");
    std::string topmostText;
    forEachDrawn(*scene(), [&](Node& node) {
        // Nodes drawn later lie on top, so the last text visited is the message that the player
        // sees.
        if (const auto* label = dynamic_cast<Text*>(&node)) topmostText = label->getString();
    });
    EXPECT_EQ(topmostText, "游客登录不可以炫耀");
}

TEST_F(ResultScreen, TheTutorialLeadsToItselfOrToAnOnlineTable) {
    // Each table, with the zone that it finds set.
    std::vector<std::pair<ZoneId, ZoneId>> opened;
    // Recording the zone during the call shows that zoneID is already set when the table opens,
    // and not just afterwards. It is put back to ZONE_NONE before each press so that no old value
    // can pass.
    Routes::get().openTable = [&](ZoneId zone) { opened.emplace_back(zone, BaseGame::zoneID); };
    logIn();

    open<XinShouGameOver>();
    for (const char* button : {"Button_again", "Button_begin"}) {
        BaseGame::zoneID = ZONE_NONE;
        press(button);
    }

    EXPECT_THAT(opened, ElementsAre(Pair(ZONE_TUTORIAL, ZONE_TUTORIAL), Pair(ZONE_ONLINE, ZONE_ONLINE)));
    const TarenCommProto::TPackage request = server.awaitPackage();
    EXPECT_EQ(request.stMsg.stHead.iCmd, SVRCMD_SIT_DOWN);
    EXPECT_EQ(kesh::decode<TarenZoneProto::TRequestSitDown>(bodyOf(request)).nAreaID, ZONE_ONLINE);
}

// The shapes of screen

struct ResultScreenShape : EngineTest, testing::WithParamInterface<Size> {
    ResultScreenShape() : EngineTest(GetParam()) {}
};

TEST_P(ResultScreenShape, TheCardSlidesToTheMiddleAndTheScoreStaysAboveIt) {
    auto* screen = add<gameOver>();
    screen->setDetail(fourSpadesPlusTwo(), VUL_BOTH, notation::call("4S"));
    const Node* card = screen->getNodeByName("ImageView_midBg");
    EXPECT_GT(card->getWorldBox().x, GetParam().width);
    // Long enough for the slide and for the digits, which join at two seconds, so they are among
    // the parts measured.
    runFor(2.5);

    EXPECT_FLOAT_EQ(card->getWorldBox().centre().x, GetParam().width / 2);
    for (const Node* part : screen->seek("score")->getChildren()) {
        const Rect box = part->getWorldBox();
        EXPECT_GT(box.y, card->getWorldBox().maxY());
        EXPECT_LT(box.maxY(), GetParam().height);
        EXPECT_LT(box.maxX(), GetParam().width);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultScreenShape,
                         testing::Values(Size{960, 720}, Size{1136, 640}, Size{1386, 640}));

}  // namespace
