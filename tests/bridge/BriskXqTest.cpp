// The pieces of the chess table: their names and sprite ids, the board's geometry both ways round, the set
// that a scene file gives, moves and captures, and the board's touches.

#include <set>

#include "bridge/BaseGame.h"
#include "bridge/legacy/BriskXq.h"
#include "engine/layout/LayoutReader.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The file takes the low four bits and must stay below 16: square(7, 12) is 7 + 192 = 199. On the
// board, files run from 3 to 11 and ranks from 3 to 12.
constexpr int square(int file, int rank) {
    return file + 16 * rank;
}

/// A chess table's scene with the board's scene file, which notes the squares touched and the moves ended.
struct Board : BaseGame {
    bool init() override {
        if (!BaseGame::init(nullptr)) return false;
        // A scene file that fails to load makes init fail, so no board is left half built. The
        // node gets its name before it joins the scene.
        Widget* scene = loadLayout("chess_gamescene_common/game.json");
        if (!scene) return false;
        scene->setName(BriskXq::kSceneNodeName);
        addChild(scene);
        return true;
    }
    // Only notes the square and does not pass the click on to the base class, so a touch in these
    // tests never selects or moves a piece.
    void clickSquare(int column, int row) override { clicked.push_back({column, row}); }
    // Notes the call and then lets the base class do its own work, so the end of a move runs its
    // normal course.
    void xqMoveCallBack(Node* armature, BriskXq* piece, int code) override {
        moved.push_back({piece, code});
        BaseGame::xqMoveCallBack(armature, piece, code);
    }
    // The flag is only one of two conditions for a touch to count; the user's clock must be
    // running as well.
    void allowTouches() { m_isBoardTouchable = true; }

    std::vector<opoint> clicked;
    std::vector<std::pair<BriskXq*, int>> moved;
};

class BriskXqTest : public EngineTest {
protected:
    // The orientation and the set of pieces are static and would carry over from one test to the
    // next. The destructor clears both, even when an assertion has ended the test early.
    BriskXqTest() { BaseGame::isFlipped = false; }
    ~BriskXqTest() override {
        BriskXq::delBriskXq();
        BaseGame::isFlipped = false;
    }
    // The director holds the scene. A frame is run before the pieces are made, so that the new
    // scene has taken its place by then.
    Board* openBoard() {
        auto* board = engine::create<Board>();
        director.replaceScene(board);
        runFrame();
        BriskXq::initBriskXq2(board);
        return board;
    }
};

TEST_F(BriskXqTest, EveryPieceHasANameAndASpriteIdOfItsOwn) {
    EXPECT_EQ(BriskXq::nameStr2Id("xq8_1"), 10019);
    EXPECT_EQ(BriskXq::nameStr2Id("xq14_1"), 10014);
    EXPECT_EQ(BriskXq::nameStr2Id("xq22_5"), 10102);
    // Sets drop duplicates, so 32 entries in each prove that no two pieces share a name or an id.
    std::set<std::string> names;
    std::set<int> ids;
    for (int index = 0; index < BriskXq::kCount; ++index) {
        names.insert(BriskXq::nameOf(index));
        ids.insert(BriskXq::nameStr2Id(BriskXq::nameOf(index)));
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_FALSE(ids.contains(-1));
    // Near misses: a second king, codes that belong to no piece, a sixth pawn, a count that starts
    // from 0, and a good name with a trailing space. The whole name has to match.
    for (const char* name : {"xq8_2", "xq15_1", "xq22_6", "xq23_1", "xq8_0", "", "xq8_1 "})
        EXPECT_EQ(BriskXq::nameStr2Id(name), -1) << name;
}

TEST_F(BriskXqTest, ATouchWithinHalfASquareOfACentreIsOnThatSquareEitherWayRound) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        BaseGame::isFlipped = flipped;
        // Turning the board round mirrors file f to 14 - f and rank r to 15 - r, so file 13 now
        // stands where file 1 stood, at 44.
        EXPECT_EQ(BriskXq::getBriskXqX(flipped ? 13 : 1), 44);
        EXPECT_EQ(BriskXq::getBriskXqY(flipped ? 14 : 1), 44);
        EXPECT_EQ(BriskXq::getBriskXqX(flipped ? 3 : 11), 44 + 10 * 68);
        // On a turned board the numbers fall as the coordinates grow, so the neighbour to the
        // right has the lower number.
        const int next = flipped ? -1 : 1;
        for (int line = 3; line <= 11; ++line) {
            const float x = BriskXq::getBriskXqX(line);
            const float y = BriskXq::getBriskXqY(line);
            EXPECT_EQ(BriskXq::getBriskXqIndexX(x), line);
            // Squares are 68 wide, so the border lies 34 from the centre. File 3 unturned has its
            // centre at 180: 213.5 is still file 3, and 214.5 is file 4. At the last line the
            // neighbour lies outside the board and still gets its number.
            EXPECT_EQ(BriskXq::getBriskXqIndexX(x - 33.5f), line);
            EXPECT_EQ(BriskXq::getBriskXqIndexX(x + 33.5f), line);
            EXPECT_EQ(BriskXq::getBriskXqIndexX(x + 34.5f), line + next);
            EXPECT_EQ(BriskXq::getBriskXqIndexY(y - 33.5f), line);
            EXPECT_EQ(BriskXq::getBriskXqIndexY(y + 34.5f), line + next);
        }
    }
    BaseGame::isFlipped = false;
    // Left of 44 - 34 = 10 there is no file to name, and -1 is returned instead.
    EXPECT_EQ(BriskXq::getBriskXqIndexX(44 - 34.5f), -1) << "left of the first file";
    EXPECT_EQ(BriskXq::getBriskXqIndexY(-200), -1);
}

TEST_F(BriskXqTest, TheSceneFileGivesTheWholeSetOnTheOpening) {
    openBoard();
    // Stops at the first missing piece, because the lines below use the pieces without checking
    // for null.
    for (int index = 0; index < BriskXq::kCount; ++index) ASSERT_TRUE(BriskXq::at(index)) << index;
    EXPECT_EQ(BriskXq::findBriskXqSq(square(7, 12))->code(), 8) << "the red king";
    EXPECT_EQ(BriskXq::findBriskXqSq(square(7, 3))->code(), 16) << "the black king";
    EXPECT_EQ(BriskXq::findBriskXqSq(square(10, 5))->code(), 21) << "a black cannon";
    EXPECT_EQ(BriskXq::findBriskXqSq(square(11, 9))->code(), 14) << "a red pawn";
    EXPECT_EQ(BriskXq::findBriskXqSq(square(7, 7)), nullptr);
    // The answer is an index into the set, while the argument is a piece code that several pieces
    // may share.
    EXPECT_EQ(BriskXq::findBriskXqValue(14), 27);
    EXPECT_EQ(BriskXq::findBriskXqValue(15), -1) << "no such piece";
    const BriskXq* king = BriskXq::findBriskXqPc(8);
    EXPECT_EQ(king->position(), (Point{BriskXq::getBriskXqX(7), BriskXq::getBriskXqY(12)}));
    EXPECT_EQ(king->piece()->getPosition(), king->position());
    EXPECT_EQ(king->shadow()->getTag(), BriskXq::kShadowTag);
}

TEST_F(BriskXqTest, ACaptureTakesThePieceOffUntilTheSetIsReset) {
    openBoard();
    // Returns the piece that moved. The black knight that stood on the target square stays in the
    // set, but is marked as taken and hidden.
    BriskXq* cannon = BriskXq::moveBriskXq(square(4, 10), square(4, 3));
    ASSERT_TRUE(cannon);
    EXPECT_EQ(cannon->code(), 13);
    EXPECT_EQ(BriskXq::findBriskXqSq(square(4, 3)), cannon);
    BriskXq* knight = BriskXq::at(5);
    EXPECT_TRUE(knight->isTaken());
    EXPECT_FALSE(knight->piece()->isVisible());
    // Index 5 had the same code 19, so the search by code has to skip taken pieces.
    EXPECT_EQ(BriskXq::findBriskXqValue(19), 6) << "the other black knight is found in its stead";
    EXPECT_EQ(BriskXq::moveBriskXq(square(7, 7), square(7, 8)), nullptr) << "an empty square";

    // Brings back what was taken and also returns moved pieces to their opening squares.
    BriskXq::reSet();
    EXPECT_FALSE(knight->isTaken());
    EXPECT_TRUE(knight->piece()->isVisible());
    EXPECT_EQ(BriskXq::findBriskXqSq(square(4, 10)), cannon);
}

TEST_F(BriskXqTest, AMoveEndsInTheScenesCallBackWithThePieceOnItsNewPlace) {
    Board* board = openBoard();
    BriskXq* rook = BriskXq::findBriskXqSq(square(3, 12));
    const Point to{BriskXq::getBriskXqX(3), BriskXq::getBriskXqY(10)};
    // The target is given in pixels, not as a square; the piece is later found on file 3, rank 10
    // all the same.
    rook->moveTo(to.x, to.y, BaseGame::ACTION_CHECK);
    runFor(BriskXq::kMoveSeconds / 2);
    EXPECT_TRUE(board->moved.empty());
    // One and a half move times have now passed, and the call back must have come exactly once.
    runFor(BriskXq::kMoveSeconds);
    ASSERT_EQ(board->moved.size(), 1u);
    // The braces turn the enumerator into an int, so that the deduced pair has the same type as
    // the noted one.
    EXPECT_EQ(board->moved[0], (std::pair{rook, int{BaseGame::ACTION_CHECK}}));
    // The three nodes of a piece have to move together, or its shadow and effect would stay
    // behind.
    for (Node* armature : {rook->piece(), rook->shadow(), rook->effect()})
        EXPECT_EQ(armature->getPosition(), to);
    EXPECT_EQ(BriskXq::findBriskXqSq(square(3, 10)), rook);
}

TEST_F(BriskXqTest, TheBoardHearsATouchOnASquareOnlyOnTheUsersTurn) {
    Board* board = openBoard();
    // The touch is 20 off the centre both ways, inside the 34 that belong to the square, so it
    // must come out as file 5, rank 9.
    const Touch onSquare{.location = {BriskXq::getBriskXqX(5) + 20, BriskXq::getBriskXqY(9) - 20}};
    board->allowTouches();
    board->onTouchEnded(onSquare);
    EXPECT_TRUE(board->clicked.empty()) << "the user's clock is not running";

    board->startPlayerCountTime();
    board->onTouchEnded(onSquare);
    // Neither of these may be noted: the first is one file past the last, and the second lies left
    // of the first file's border at 10.
    board->onTouchEnded(Touch{.location = {BriskXq::getBriskXqX(12), BriskXq::getBriskXqY(5)}});
    board->onTouchEnded(Touch{.location = {5, 5}});
    EXPECT_EQ(board->clicked, (std::vector<opoint>{{5, 9}})) << "the board's columns go up to 11 only";
}

TEST_F(BriskXqTest, TheSetGoesWithTheSceneThatMadeIt) {
    openBoard();
    ASSERT_TRUE(BriskXq::at(0));
    // The pieces are reached through static lookups, so they have to be dropped with their scene,
    // or the lookups would go on returning them.
    director.replaceScene(engine::create<Scene>());
    runFrame();
    EXPECT_EQ(BriskXq::at(0), nullptr);
}

}  // namespace
