/*
 * Plays auctions into a bidding box the way a table does and checks what the player sees, hears
 * and sends. The fixture hangs the box under a scene that counts closings, enters calls through
 * addJiaoPai and whoSpeak, and keeps in turn the view that speaks next. Taps go to the box's named
 * widgets, and the callback from setTouchBack gathers the chosen calls in sent. Results are mostly
 * read back from the drawn nodes, by picture, text or position. A call that is sent does not enter
 * the auction by itself: a test has to report it, as a table would.
 */
#include "bridge/CallPictures.h"
#include "bridge/TurnClock.h"
#include "bridge/bidding/XinShouDingYue.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/widgets/Button.h"
#include "net/models/GameInfoModel.h"
#include "support/EngineTest.h"
#include "support/Notation.h"

using namespace engine;
using notation::call;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The keys, as the tests write them.
constexpr std::pair<char, const char*> kKeys[] = {
    {'1', "Button_1"},       {'2', "Button_2"},       {'3', "Button_3"},   {'4', "Button_4"},
    {'5', "Button_5"},       {'6', "Button_6"},       {'7', "Button_7"},   {'C', "Button_Mei"},
    {'D', "Button_Fang"},    {'H', "Button_Hong"},    {'S', "Button_Hei"}, {'N', "Button_NT"},
    {'X', "Button_Double1"}, {'R', "Button_Double2"}, {'P', "Button_Pass"}};

// Two opposite corners are enough, because both rectangles are upright: when these lie inside, so
// does everything between them.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

// Plays the scene that the box reports to. Only the closing event with result -1 adds to closings;
// the comparison is a bool, so a match counts 1 and anything else 0.
class Owner : public BaseScene {
public:
    void notifyEvent(BaseScene*, int event, int result) override {
        closings += event == DLG_EVT_BIDDING_CLOSED && result == -1;
    }
    int closings = 0;
};

// Opens an ordinary box before each test. A test that needs another kind, or other settings at
// creation, calls open again, which replaces it.
class BiddingBoxTest : public EngineTest {
protected:
    // As narrow and as low as a screen gets.
    BiddingBoxTest() : EngineTest(kDesignSize) {
        audio::setObserver([this](const audio::Played& played) { heard.push_back(played.name); });
        open(gameDingyue::create(true));
    }
    ~BiddingBoxTest() override {
        // The observer holds this fixture, so it has to go before the members do; a later sound
        // would otherwise be written into a list that no longer exists.
        audio::setObserver(nullptr);
        EXPECT_THAT(files::missingResources(), IsEmpty());
    }

    // Puts a new box in place of the current one. Owner, location and callback belong to the box,
    // so they are set again each time. Neither sent nor heard is cleared, so what an earlier box
    // added to them stays.
    void open(gameDingyue* opened) {
        owner->removeAllChildren();
        box = opened;
        owner->addChild(box);
        box->m_pOwnerScene = owner;
        box->setLocation(COMPASS_SOUTH);
        box->setTouchBack([this](gameDingyue& from) { sent.push_back(from.getChosenCall()); });
    }
    // A new auction, reported as a table does it.
    void deal(int dealer, const std::string& calls = "") {
        // The old auction is cleared first, and the dealer is on turn before any call is entered.
        // Each report then moves the turn on, so the calls fall to the seats in order from the
        // dealer.
        box->clearInfo();
        turn = static_cast<ViewId>(dealer);
        box->whoSpeak(turn);
        for (const std::string& text : notation::words(calls)) report(call(text));
    }
    // The call is entered for the view on turn, and only then does the turn pass to the next one,
    // whom the box is told about last. With turn moved first, the call would land under the wrong
    // seat. A seat given as voice is the one whose sound is played.
    void report(CallByte made, SeatId voice = kNoSeat) {
        box->addJiaoPai(made, turn, voice);
        turn = static_cast<ViewId>(getNextSpeakSeatid(turn));
        box->whoSpeak(turn);
    }
    // A new auction that has come round to the player.
    void dealUpToPlayer(const std::string& calls) {
        // Picks the dealer so that the turn ends on view 0, the player. "1C X" has two calls, so
        // (4 - 2) % 4 = 2 deals, 3 doubles and 0 is next. The outer remainder matters when the
        // number of calls divides by four: 4 - 0 would name no view, and becomes 0.
        deal(static_cast<int>(kSeatCount - notation::words(calls).size() % kSeatCount) % kSeatCount, calls);
    }

    Widget* widget(const std::string& name) const { return box->getNodeByName(name.c_str()); }
    // The letter must be one of those in kKeys; the result of the search is used as it is.
    Widget* key(char letter) const {
        return widget(std::ranges::find(kKeys, letter, [](auto& key) { return key.first; })->second);
    }
    // One tap for each letter, from left to right. A bid takes two, the level and then the strain,
    // as in "1C"; P, X and R are calls on their own.
    void press(const std::string& letters) {
        for (const char letter : letters) tap(key(letter));
    }
    // Lists the keys in the order of kKeys, whatever the order of the taps, so expected strings
    // have to run 1 to 7, C D H S N, X R P. On the way it checks for hidden keys too that a key is
    // bright exactly when it can be touched.
    std::string brightKeys() const {
        std::string letters;
        for (const auto& [letter, name] : kKeys) {
            EXPECT_EQ(widget(name)->isBright(), widget(name)->isTouchEnabled()) << name;
            if (widget(name)->isVisible() && widget(name)->isBright()) letters += letter;
        }
        return letters;
    }
    bool isCovered() const { return widget("Panel")->isVisible(); }

    // The cast also accepts classes derived from T. The order is the one in which the nodes are
    // drawn, so front() and back() on a result give the first and the last drawn.
    template <class T>
    std::vector<T*> drawn(Node* below) const {
        std::vector<T*> found;
        forEachDrawn(*below, [&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    // The boxes of the sprites on screen that show the picture.
    std::vector<Rect> boxesOf(const std::string& picture) const {
        std::vector<Rect> boxes;
        for (const Sprite* sprite : drawn<Sprite>(box)) {
            if (sprite->getPicture() == loadPicture(picture)) boxes.push_back(sprite->getWorldBox());
        }
        return boxes;
    }
    // Looks among the drawn nodes, so a clock that exists but is hidden does not count.
    bool isClockShown() const { return !drawn<TurnClock>(box).empty(); }
    // The running text in the auction panel, which stands where the next call will be written.
    // Null means that no text is drawn there, which the tests take as a sign that nobody is on
    // turn.
    Text* ticker() const {
        const auto texts = drawn<Text>(widget("Panel_jiaopai"));
        return texts.empty() ? nullptr : texts.front();
    }
    bool isInView(const Rect& written) const {
        return encloses(widget("ScrollView_jiaopai")->getWorldBox(), written);
    }
    // Compares only the horizontal extent, since a call may stand in any row below its header. A
    // box that crosses a column's edge matches none, and the exception then ends the test, so
    // callers may use the result unchecked.
    const CheckBox* headerOver(const Rect& written) const {
        for (const CheckBox* header : drawn<CheckBox>(box)) {
            const Rect column = header->getWorldBox();
            if (column.x <= written.x && written.maxX() <= column.maxX()) return header;
        }
        throw std::runtime_error("it is not within one column");
    }

    Owner* owner = add<Owner>();
    gameDingyue* box = nullptr;
    // The view whose call comes next. Only deal and report change it; a test that feeds the box
    // directly leaves it behind.
    ViewId turn = VIEW_BOTTOM;
    // The calls chosen in the box, oldest first. They pile up over several deals until a test
    // clears them.
    std::vector<CallByte> sent;
    std::vector<std::string> heard;
};

// Each case gives the auction, the keys tapped after it and the keys then bright. With 2H
// standing, level 2 has only S and N left, while level 3 has all five strains. In "321" the 1 is
// no longer on offer, so its tap changes nothing and level 2 stays chosen.
TEST_F(BiddingBoxTest, OffersTheKeysThatTheAuctionLeaves) {
    const struct {
        const char *calls, *pressed, *bright;
    } cases[] = {
        {"", "", "1234567CDHSNXP"},
        {"1N", "", "234567XP"},
        {"1N", "2", "234567CDHSNXP"},
        {"2H P P", "2", "234567SNXP"},
        {"2H P P", "23", "234567CDHSNXP"},
        {"2H P P", "321", "234567SNXP"},
        {"7S", "7", "7NXP"},
        {"7N", "7N", "XP"},
        {"1C X", "", "1234567RP"},
        {"1C X P P", "", "1234567RP"},
        {"1C X XX", "", "1234567P"},
        {"1C X XX 1N", "", "234567XP"},
    };
    for (const auto& [calls, pressed, bright] : cases) {
        dealUpToPlayer(calls);
        press(pressed);
        EXPECT_EQ(brightKeys(), bright) << calls << ", then " << pressed;
        // Double and redouble take turns in being shown: exactly one of them is visible even when
        // neither may be used, as after a redouble.
        EXPECT_NE(key('X')->isVisible(), key('R')->isVisible());
    }
    EXPECT_THAT(sent, IsEmpty());

    // Right opens and the player himself doubles, so the turn is on the left by now. The keys
    // still show what the auction would leave the player, and redouble is not among it.
    deal(VIEW_RIGHT, "1C X");
    EXPECT_EQ(brightKeys(), "1234567P") << "nobody redoubles his own double";
}

// Every bid that can stand before the player's turn, against the encoding of bids as numbers.
TEST_F(BiddingBoxTest, OffersExactlyTheBidsAboveTheHighest) {
    const std::string strains = "CDHSN";
    // Strains count from 0 within a level and bids from 1: 1C is 0 * 5 + 0 + 1 = 1, 1N is 5, 2C is
    // 6 and 7N is 6 * 5 + 4 + 1 = 35.
    const auto byteOf = [](int level, int strain) { return (level - 1) * 5 + strain + 1; };
    for (int highest = 1; highest <= 35; ++highest) {
        std::string levels;
        for (int level = 1; level <= kHighestLevel; ++level) {
            // A level stays on offer while its no-trump, the highest strain, beats the standing
            // bid. After 1N, number 5, level 1 is gone because 5 > 5 fails.
            if (byteOf(level, 4) > highest) levels += static_cast<char>('0' + level);
        }
        // With the dealer on the right, a single bid brings the turn to the player, and as an
        // opponent made it, X is always bright.
        deal(VIEW_RIGHT);
        report(static_cast<CallByte>(highest));
        EXPECT_EQ(brightKeys(), levels + "XP") << highest;
        for (const char level : levels) {
            std::string offered;
            for (int strain = 0; strain < 5; ++strain) {
                if (byteOf(level - '0', strain) > highest) offered += strains[strain];
            }
            // The levels are tried one after another without a new deal, so each press also checks
            // that the strains of the level before are replaced. After 7N there are no levels left
            // and this loop does not run.
            press(std::string(1, level));
            EXPECT_EQ(brightKeys(), levels + offered + "XP") << highest << ", then " << level;
        }
    }
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(BiddingBoxTest, SendsWhatIsTappedOnThePlayersTurnOnly) {
    deal(VIEW_BOTTOM);
    // The first S comes before any level and sends nothing. The calls are not reported back, so
    // the auction stays empty and the player stays on turn; that is why so many calls, even X, can
    // follow each other here.
    press("S1C1D1H4S7NPX");
    dealUpToPlayer("1C X");
    press("R");
    EXPECT_THAT(sent, ElementsAre(call("1C"), call("1D"), call("1H"), call("4S"), call("7N"), CALL_PASS,
                                  CALL_DOUBLE, CALL_REDOUBLE));

    sent.clear();
    const Point pass = key('P')->getWorldBox().centre();
    // The finger goes down while the player is on turn and comes up after the turn has passed, so
    // the touch must not count as a pass. The complete calls 2S and P tapped afterwards must not
    // count either.
    touch(TouchPhase::Began, pass);
    report(CALL_PASS);  // he ran out of time
    touch(TouchPhase::Ended, pass);
    press("2SP");
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(BiddingBoxTest, HighlightsLastOnlyAsLongAsTheChoice) {
    // Exactly one sprite may show the picture, and it has to surround the key; a light left on a
    // former key would make two.
    const auto highlighted = [this](const char* picture, char letter) {
        const auto boxes = boxesOf(picture);
        return boxes.size() == 1 && encloses(boxes[0], key(letter)->getWorldBox());
    };
    deal(VIEW_BOTTOM);
    // The 2 replaces the 1, so only one level may be lit. H completes the bid, but nothing is
    // reported, so both lights stay.
    press("12H");
    EXPECT_TRUE(highlighted("bridge_common/shuzi_lignt1.png", '2'));
    EXPECT_TRUE(highlighted("bridge_common/huaSe_light2.png", 'H'));

    // Now the table answers inside the callback, and the turn comes round again.
    box->setTouchBack([this](gameDingyue& from) {
        // Level 2 is still chosen, so the S below makes this 2S. The player, left, top and right
        // then call in turn, all while the box is still inside its own handling of the tap.
        for (const CallByte made : {from.getChosenCall(), call("3C"), CALL_PASS, CALL_PASS}) report(made);
    });
    press("S");
    EXPECT_THAT(boxesOf("bridge_common/shuzi_lignt1.png"), IsEmpty());
    EXPECT_THAT(boxesOf("bridge_common/huaSe_light2.png"), IsEmpty());
    EXPECT_FALSE(key('2')->isFocused());
    // With 3C standing, level 2 is gone, and no strain is offered because no level has been chosen
    // for the new turn. Choices left over from 2S would show up here.
    EXPECT_EQ(brightKeys(), "34567XP");
    EXPECT_TRUE(isClockShown());
}

TEST_F(BiddingBoxTest, NobodyIsOnTurnAfterTheClosingPass) {
    for (const char* calls : {"1C P P", "P P P", "1C P P X P P"}) {
        dealUpToPlayer(calls);
        EXPECT_TRUE(!isCovered() && isClockShown() && ticker()) << calls;
        // The extra call also moves the dealer by one, so by the count of seats the player would
        // again be next. Only the end of the auction can explain the covered box without clock or
        // ticker.
        dealUpToPlayer(std::string(calls) + " P");
        EXPECT_TRUE(isCovered() && !isClockShown() && !ticker()) << calls;
    }
}

TEST_F(BiddingBoxTest, WritesEachCallUnderItsCallersCompassPoint) {
    const char* names[] = {"北", "东", "南", "西"};
    for (const int player : kSeats) {
        for (const int dealer : kSeats) {
            SCOPED_TRACE(testing::Message() << "player " << player << ", dealer's view " << dealer);
            box->setLocation(static_cast<Compass>(player));
            deal(dealer);
            for (int level = 1; level <= 5; ++level) {
                // The four names run clockwise from North, and so do the views, so the caller is
                // the player's own point plus his view: player 2 and turn 1 give names[3]. Name
                // and turn are read before report, which moves the turn on.
                const char* caller = names[(player + turn) % kSeatCount];
                runFor(0.5);
                EXPECT_EQ(headerOver(ticker()->getWorldBox())->getTitle(), caller);
                const bool isPlayer = turn == VIEW_BOTTOM;
                // Each level is bid once, so its picture occurs once in the grid and at(0) is
                // surely this call. Five bids for four seats bring the dealer round again, into a
                // second row.
                const CallByte bid = getchNode(level, SUIT_NOTRUMP);
                report(bid);
                const CheckBox* header = headerOver(boxesOf(levelPicture(bid, CallPictureSet::Grid)).at(0));
                EXPECT_EQ(header->getTitle(), caller);
                EXPECT_EQ(header->isFocused(), isPlayer);
            }
        }
    }
}

// The calls go straight to addJiaoPai, without whoSpeak or a voice, beginning with the view
// opposite. The location comes afterwards, and the headers still have to fit: for West, view 2 is
// (3 + 2) % 4 = 1, East. The 0xFF uses up the turn of the right-hand view.
TEST_F(BiddingBoxTest, TakesAHistoryThatIsReplayedBeforeTheLocationIsKnown) {
    int view = VIEW_TOP;
    for (const CallByte made : {call("1H"), CallByte{0xFF}, call("2S"), CALL_DOUBLE, CALL_PASS, CALL_PASS}) {
        box->addJiaoPai(made, static_cast<ViewId>(view++ % kSeatCount));
    }
    box->setLocation(COMPASS_WEST);
    box->whoSpeak(VIEW_BOTTOM);
    EXPECT_EQ(headerOver(boxesOf("hong_1.png").at(0))->getTitle(), "东");
    EXPECT_EQ(headerOver(boxesOf("hei_2.png").at(0))->getTitle(), "西");
    // The player's own 2S has been doubled on his left and passed round to him, so he may
    // redouble.
    EXPECT_EQ(brightKeys(), "234567RP");
    EXPECT_THAT(heard, IsEmpty());
}

// Three passes, then nine calls for each of the 35 bids, and one last pass: 3 + 35 * 9 + 1 = 319
// calls. Nine calls also shift the bidder by one seat each time, so the bids visit all four
// columns.
TEST_F(BiddingBoxTest, FollowsTheLongestAuctionAndReviewsItFromTheTop) {
    deal(VIEW_LEFT, "P P P");
    for (CallByte bid = 1; isBid(bid); ++bid) {
        // Heights are taken relative to the panel, not the screen, because the list may scroll
        // between the two measurements.
        const float row = ticker()->getWorldBox().centre().y - widget("Panel_jiaopai")->getWorldPosition().y;
        report(bid);
        // The same strain appears again and again, so the newest one is taken, the last drawn.
        const Rect written = boxesOf(strainPicture(bid, CallPictureSet::Grid)).back();
        EXPECT_NEAR(written.centre().y - widget("Panel_jiaopai")->getWorldPosition().y, row, 0.01);
        EXPECT_TRUE(isInView(written));
        for (const std::string& text : notation::words("P P X P P XX P P")) report(call(text));
        runFor(0.5);
        EXPECT_TRUE(isInView(ticker()->getWorldBox()));
    }
    report(CALL_PASS);
    box->CallRecord();
    box->isHide(true);
    box->setLocation(COMPASS_SOUTH);
    // The pass drawn first is the opening one, so the review has to start at the top although the
    // auction ended at the bottom.
    EXPECT_TRUE(isInView(boxesOf(kPassPicture).front()));

    const Point middle = widget("ScrollView_jiaopai")->getWorldBox().centre();
    // The drag runs over the list, where a tap would close the review. It has to scroll the first
    // row away without counting as such a tap.
    drag(middle, middle + Point{0, 100});
    EXPECT_FALSE(isInView(boxesOf(kPassPicture).front()));
    EXPECT_EQ(owner->closings, 0);

    // A single pass on the next board shows that the long auction is gone, and that the list is no
    // longer scrolled.
    deal(VIEW_LEFT, "P");
    ASSERT_EQ(boxesOf(kPassPicture).size(), 1);
    EXPECT_TRUE(isInView(boxesOf(kPassPicture).front()));
}

TEST_F(BiddingBoxTest, TheTickerKeepsItsPaceOnLaterBoards) {
    deal(VIEW_LEFT);
    box->CallRecord();
    deal(VIEW_LEFT);
    // The text changes every half second, so a start at 0.25 puts each reading midway between two
    // changes. If the first board's timer still ran beside the second's, the text would move on
    // too early.
    runFor(0.25);
    for (const char* text : {"叫牌中", "叫牌中.", "叫牌中..", "叫牌中...", "叫牌中"}) {
        EXPECT_EQ(ticker()->getString(), text);
        runFor(0.5);
    }
}

// The voice follows the seat number handed to report, not the view on turn. Seat 2 has a player
// with iSex 1 and sounds male; seat 3 has nobody entered and sounds female. The bid 1C makes no
// sound even though it has a voice.
TEST_F(BiddingBoxTest, SpeaksInTheCallersVoice) {
    GameInfoModel::TPlayerInfo man;
    man.iSex = 1;
    man.nSeatID = 2;
    GameInfoModel::Get()->AddPlayingPlayer(man);
    deal(VIEW_LEFT);
    report(call("1C"), 2);
    report(CALL_DOUBLE, 2);
    report(CALL_REDOUBLE, 3);
    report(CALL_PASS, 2);
    EXPECT_THAT(heard, ElementsAre("maledouble.wav", "femaledouble2.wav", "malepass.wav"));
}

TEST_F(BiddingBoxTest, ClosesOnlyAfterTheAuction) {
    // Taps the corner, the list, a header and a key, and returns how many of the four closed the
    // box. The count is reset first, so earlier closings do not matter.
    const auto tapEverywhere = [this] {
        owner->closings = 0;
        tap({5, 5});
        tap(widget("ScrollView_jiaopai"));
        tap(widget("location_1"));
        tap(key('1'));
        return owner->closings;
    };
    deal(VIEW_BOTTOM);
    EXPECT_EQ(box->onKeyBackReleased(), 0);
    box->setTouchEnable(true);
    EXPECT_EQ(box->onKeyBackReleased(), 0) << "during the auction the key is the table's";
    EXPECT_EQ(owner->closings, 0);

    box->CallRecord();
    EXPECT_FALSE(isClockShown());
    EXPECT_EQ(box->onKeyBackReleased(), 1);
    EXPECT_EQ(owner->closings, 1);
    // After CallRecord the back key already closes the box, but taps do not until isHide(true) has
    // been called.
    EXPECT_EQ(tapEverywhere(), 0);
    box->isHide(true);
    EXPECT_EQ(tapEverywhere(), 4);

    deal(VIEW_BOTTOM);
    EXPECT_EQ(tapEverywhere(), 0) << "the next board's box is no review";
    // The last tap of tapEverywhere chose level 1 on this new board, so C alone completes 1C.
    press("C");
    EXPECT_THAT(sent, ElementsAre(call("1C")));
}

TEST_F(BiddingBoxTest, AWatcherClosesTheReviewButCallsOnlyOnceSeated) {
    // The flag is set before the new box is opened. Later it is cleared and setCanOption called
    // before the tap that has to send; the doubled 1C still stands then, so R is a legal call.
    GameInfoModel::Get()->isWatching = true;
    open(gameDingyue::create(true));
    box->CallRecord();
    box->isHide(true);
    tap({5, 5});
    EXPECT_EQ(owner->closings, 1);

    dealUpToPlayer("1C X");
    press("2SRP");
    EXPECT_THAT(sent, IsEmpty());
    GameInfoModel::Get()->isWatching = false;
    box->setCanOption();
    press("R");
    EXPECT_THAT(sent, ElementsAre(CALL_REDOUBLE));
}

TEST_F(BiddingBoxTest, LeavesTheHandAndTheHeadsClear) {
    // The main panel has to leave 115 on either side and 70 at the bottom; 230 is both sides
    // together.
    EXPECT_TRUE(encloses({115, 70, kDesignSize.width - 230, kDesignSize.height - 70},
                         widget("Panel_12881")->getWorldBox()));
    // A white sheet of the full size lies behind the box, so the colour of a point tells whether
    // the box paints there: the first point has to stay white, the second must not.
    auto* hand = create<Panel>();
    hand->setSize(kDesignSize);
    hand->setFill({255, 255, 255, 255});
    owner->addChild(hand, -1);
    EXPECT_EQ(colorAt({480, 70}), (Color3B{255, 255, 255}));
    EXPECT_NE(colorAt({20, 600}), (Color3B{255, 255, 255}));
}

TEST_F(BiddingBoxTest, TheTutorialLeadsToOneSpadeOnEveryBoard) {
    // There may be one arrow only, and the middle of its lower edge has to touch the key.
    const auto pointsAt = [this](char letter) {
        const auto arrows = boxesOf("tipsArrow.png");
        return arrows.size() == 1 && key(letter)->hitTest({arrows[0].centre().x, arrows[0].y});
    };
    open(XinShouDingYue::create(true));
    // The second round shows that the guidance starts again from the level with every deal.
    for (int board = 0; board < 2; ++board) {
        sent.clear();
        deal(VIEW_BOTTOM);
        press("2SPX");
        EXPECT_EQ(brightKeys(), "1");
        EXPECT_TRUE(pointsAt('1'));
        // Once level 1 is chosen only S is open; a second 1 and the other keys must neither undo
        // the choice nor send anything.
        press("112HNP");
        EXPECT_EQ(brightKeys(), "1S");
        EXPECT_TRUE(pointsAt('S'));
        press("S");
        EXPECT_THAT(sent, ElementsAre(call("1S")));
        EXPECT_THAT(boxesOf("tipsArrow.png"), IsEmpty());

        // The lesson ends with the player's bid. After 1S doubled the usual rules apply again:
        // level 1 has only N left, and R is bright. A voice is passed with these calls, so it is
        // the tutorial box that keeps silent.
        for (const char* text : {"1S", "P", "P", "X"}) report(call(text), 0);
        press("1");
        EXPECT_EQ(brightKeys(), "1234567NRP");
        EXPECT_FALSE(isClockShown());
    }
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
