/*
 * Checks the rules and bookkeeping of a Chinese chess position: move generation, making and
 * undoing moves, check and mate, repetition, evaluation and mirroring. Generated moves follow the
 * way each piece moves but may leave the king attacked; MakeMove finds that out, takes such a move
 * back itself and returns false, so UndoMakeMove belongs to successful moves alone. The tests
 * compare snapshots of board, sums and key with those from before a move or from a position built
 * afresh. They also compare independent answers to one question, such as LegalMove against the
 * generated list.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bridge/legacy/XqPosition.h"

namespace {

using namespace constFunc;

// A piece code is the side's tag plus the kind of piece, so red codes start from 8 and black ones
// from 16. The side to move is 0 for red and 1 for black.
constexpr int kRed = 8, kBlack = 16;

/// A square by file (3..11, left to right from red's chair) and rank (3..12, black's back rank first).
constexpr int at(int x, int y) {
    return COORD_XY(x, y);
}

struct Piece {
    int x, y, pc;
};

/// The pieces, with each king in a corner of its palace unless given.
PositionStruct::Squares layoutOf(const std::vector<Piece>& pieces) {
    PositionStruct::Squares squares{};
    // These record which kings the caller placed, so that one is added just for a side that lacks
    // it.
    bool red = false, black = false;
    for (const Piece& p : pieces) {
        squares[at(p.x, p.y)] = static_cast<uint8_t>(p.pc);
        red = red || p.pc == kRed + KING;
        black = black || p.pc == kBlack + KING;
    }
    // The corners are on files 8 and 6, so the two added kings do not face each other. An added
    // king replaces whatever the caller put on its corner.
    if (!red) squares[at(8, 12)] = kRed + KING;
    if (!black) squares[at(6, 3)] = kBlack + KING;
    return squares;
}

// Counts the positions reached after exactly depth legal moves. Depth must be at least 1, because
// the recursion ends at 1 and would run past 0.
uint64_t perft(PositionStruct& pos, int depth) {
    PositionStruct::MoveList moves;
    const int count = pos.GenerateMoves(moves);
    uint64_t nodes = 0;
    for (int i = 0; i < count; ++i) {
        // A refused move is already off the board, so undoing here would take back the move before
        // it.
        if (!pos.MakeMove(moves[i])) continue;
        nodes += depth == 1 ? 1 : perft(pos, depth - 1);
        pos.UndoMakeMove();
    }
    return nodes;
}

/// What a position holds apart from its history.
struct Snapshot {
    // History and distance are left out on purpose: a position built afresh has neither, yet must
    // compare equal.
    PositionStruct::Squares squares;
    int side, red, black;
    ZobristKey key;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshotOf(const PositionStruct& pos) {
    return {pos.squares, pos.side, pos.redValue, pos.blackValue, pos.zobrist};
}
/// The same position built afresh, so that the sums and the key are not the result of a run of moves.
Snapshot rebuilt(const PositionStruct& pos) {
    PositionStruct fresh;
    fresh.StartupByData(pos.squares);
    // StartupByData leaves red to move, so the turn is passed on when the position belongs to
    // black.
    if (pos.side == 1) fresh.ChangeSide();
    return snapshotOf(fresh);
}

/// Each move kept and taken back leaves the position as it was, and each position reached has the sums and
/// key of one built afresh.
void walk(PositionStruct& pos, int depth, int& visited) {
    PositionStruct::MoveList moves;
    const int count = pos.GenerateMoves(moves);
    const Snapshot before = snapshotOf(pos);
    // The snapshot does not hold the length of the history, so it is kept apart to see that an
    // undo removes exactly one step.
    const int historyBefore = pos.historyCount;
    for (int i = 0; i < count; ++i) {
        if (!pos.MakeMove(moves[i])) {
            // An ASSERT leaves only this level of the recursion; the callers go on with their own
            // moves.
            ASSERT_EQ(snapshotOf(pos), before);
            continue;
        }
        ++visited;
        // MakeMove updates sums and key step by step. Comparing with a fresh build after each move
        // shows a slip where it happens, before another can cancel it.
        ASSERT_EQ(snapshotOf(pos), rebuilt(pos));
        ASSERT_EQ(pos.InCheck(), pos.Checked());
        if (depth > 1) walk(pos, depth - 1, visited);
        pos.UndoMakeMove();
        ASSERT_EQ(snapshotOf(pos), before);
        ASSERT_EQ(pos.historyCount, historyBefore);
    }
}

TEST(XqPosition, TheOpeningHasTheKnownNumbersOfLegalMoves) {
    PositionStruct pos;
    pos.Startup();
    // These are the published counts for the opening position. A wrong rule that is rare early on
    // may show only at the greater depths.
    EXPECT_EQ(perft(pos, 1), 44u);
    EXPECT_EQ(perft(pos, 2), 1920u);
    EXPECT_EQ(perft(pos, 3), 79666u);
    EXPECT_EQ(perft(pos, 4), 3290240u);
}

TEST(XqPosition, UndoingAMoveRestoresBoardSumsAndKey) {
    PositionStruct pos;
    pos.Startup();
    EXPECT_EQ(snapshotOf(pos), rebuilt(pos));
    EXPECT_EQ(pos.redValue, pos.blackValue);
    int visited = 0;
    walk(pos, 3, visited);
    // walk counts the positions at every depth, where perft counts the last one alone, hence the
    // sum of the three numbers: 81630.
    EXPECT_EQ(visited, 44 + 1920 + 79666);
}

TEST(XqPosition, LegalMoveAgreesWithTheGeneratedMovesAlongRandomGames) {
    PositionStruct pos;
    // The standard fixes the sequence of this generator, so the seed gives the same games on every
    // run and a failure can be repeated.
    std::mt19937 random(7);
    int positions = 0;
    for (int game = 0; game < 6; ++game) {
        pos.Startup();
        for (int ply = 0; ply < 60; ++ply) {
            PositionStruct::MoveList moves, captures;
            const int count = pos.GenerateMoves(moves);
            const int captureCount = pos.GenerateMoves(captures, true);
            // A move packs two squares below 256 into one number, so 256 * 256 = 65536 places
            // cover every move.
            std::vector<bool> generated(65536);
            for (int i = 0; i < count; ++i) generated[moves[i]] = true;
            for (int i = 0; i < captureCount; ++i) {
                // Captures must be a part of the full list and must end on an occupied square.
                ASSERT_TRUE(generated[captures[i]]);
                ASSERT_NE(pos.squares[DST(captures[i])], 0);
            }
            for (int src = 0; src < 256; ++src) {
                for (int dst = 0; dst < 256; ++dst) {
                    // The board is 9 by 10 inside a 16 by 16 array, which leaves 90 * 90 = 8100
                    // pairs of squares to compare in each position.
                    if (!IN_BOARD(src) || !IN_BOARD(dst)) continue;
                    // Neither side of this comparison looks at the safety of the king; that is
                    // sorted out below by MakeMove.
                    ASSERT_EQ(pos.LegalMove(MOVE(src, dst)), generated[MOVE(src, dst)])
                        << "from " << src << " to " << dst << " at ply " << ply;
                }
            }
            ++positions;

            std::vector<int> legal;
            for (int i = 0; i < count; ++i) {
                if (pos.MakeMove(moves[i])) {
                    legal.push_back(moves[i]);
                    pos.UndoMakeMove();
                }
            }
            // Mate here means that no generated move survives MakeMove, which covers a side that
            // is stuck without being in check.
            EXPECT_EQ(legal.empty(), pos.IsMate());
            if (legal.empty()) break;
            ASSERT_TRUE(pos.MakeMove(legal[random() % legal.size()]));
            if (pos.historyCount > 40) pos.SetIrrev();  // keeps the history short of its end
        }
    }
    // Six games of 60 plies give at most 360 positions. The bound makes sure that early mates did
    // not leave the test with next to nothing.
    EXPECT_GT(positions, 100);
    // The lowest and highest values that no longer fit two squares must be refused rather than
    // used to index the board.
    EXPECT_FALSE(pos.LegalMove(-1));
    EXPECT_FALSE(pos.LegalMove(1 << 16));
}

struct RuleCase {
    std::string name;
    std::vector<Piece> pieces;
    int from, to;
    // What LegalMove must answer. It looks at the way the piece moves and at what stands between,
    // not at the king.
    bool obeysThePieceRules;
    // What MakeMove must return. It is read only when obeysThePieceRules is true; in the other
    // rows the value has no effect.
    bool keepsTheKingSafe;
};

TEST(XqPosition, PiecesMoveByTheRules) {
    const int cannon = kRed + CANNON, rook = kBlack + ROOK, pawn = kRed + PAWN, knight = kRed + KNIGHT;
    const int bishop = kRed + BISHOP, advisor = kRed + ADVISOR, king = kRed + KING;
    // Blocking squares decide many rows. A knight going from (4, 12) to (5, 10) needs (4, 11)
    // free, but going to (6, 11) it needs (5, 12). A bishop going from (5, 12) to (7, 10) needs
    // (6, 11). A cannon takes over exactly one piece and otherwise moves only through empty
    // squares. Red's own half ends at rank 8, so a bishop may not go from there to rank 6, while a
    // pawn on rank 7 may step sideways.
    const RuleCase cases[] = {
        {"cannon takes over one screen",
         {{4, 10, cannon}, {4, 7, pawn}, {4, 5, rook}},
         at(4, 10),
         at(4, 5),
         true,
         true},
        {"cannon takes with no screen", {{4, 10, cannon}, {4, 5, rook}}, at(4, 10), at(4, 5), false, true},
        {"cannon takes over two screens",
         {{4, 10, cannon}, {4, 7, pawn}, {4, 6, rook}, {4, 5, rook}},
         at(4, 10),
         at(4, 5),
         false,
         true},
        {"cannon moves over a piece", {{4, 10, cannon}, {4, 7, pawn}}, at(4, 10), at(4, 5), false, true},
        {"knight with a free leg", {{4, 12, knight}}, at(4, 12), at(5, 10), true, true},
        {"knight with a blocked leg", {{4, 12, knight}, {4, 11, pawn}}, at(4, 12), at(5, 10), false, true},
        {"knight sideways with a blocked leg",
         {{4, 12, knight}, {5, 12, pawn}},
         at(4, 12),
         at(6, 11),
         false,
         true},
        {"bishop with a free eye", {{5, 12, bishop}}, at(5, 12), at(7, 10), true, true},
        {"bishop with a blocked eye", {{5, 12, bishop}, {6, 11, pawn}}, at(5, 12), at(7, 10), false, true},
        {"bishop across the river", {{5, 8, bishop}}, at(5, 8), at(7, 6), false, true},
        {"king in the palace", {{8, 12, king}}, at(8, 12), at(8, 11), true, true},
        {"king out of the palace", {{8, 12, king}}, at(8, 12), at(9, 12), false, true},
        {"advisor to the middle", {{6, 12, advisor}}, at(6, 12), at(7, 11), true, true},
        {"advisor out of the palace", {{8, 10, advisor}}, at(8, 10), at(9, 9), false, true},
        {"pawn sideways before the river", {{3, 9, pawn}}, at(3, 9), at(4, 9), false, true},
        {"pawn sideways after the river", {{3, 7, pawn}}, at(3, 7), at(4, 7), true, true},
        {"pawn backwards", {{3, 7, pawn}}, at(3, 7), at(3, 8), false, true},
        {"king into a rook's file", {{7, 12, king}, {6, 5, rook}}, at(7, 12), at(6, 12), true, false},
        {"king to where a knight checks",
         {{7, 12, king}, {6, 9, kBlack + KNIGHT}},
         at(7, 12),
         at(7, 11),
         true,
         false},
        {"king by a knight with a blocked leg",
         {{7, 12, king}, {6, 9, kBlack + KNIGHT}, {6, 10, pawn}},
         at(7, 12),
         at(7, 11),
         true,
         true},
        {"rook uncovers the kings' file",
         {{7, 12, king}, {7, 3, kBlack + KING}, {7, 8, kRed + ROOK}},
         at(7, 8),
         at(3, 8),
         true,
         false},
        {"king onto the other king's file",
         {{8, 12, king}, {7, 3, kBlack + KING}},
         at(8, 12),
         at(7, 12),
         true,
         false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        PositionStruct pos;
        pos.StartupByData(layoutOf(c.pieces));
        const int mv = MOVE(c.from, c.to);
        EXPECT_EQ(pos.LegalMove(mv), c.obeysThePieceRules);
        // MakeMove is called here just for moves that LegalMove has accepted, as it is by code
        // that takes moves from the generator.
        if (!c.obeysThePieceRules) continue;
        const Snapshot before = snapshotOf(pos);
        EXPECT_EQ(pos.MakeMove(mv), c.keepsTheKingSafe);
        if (!c.keepsTheKingSafe) {
            // A refused move must leave no trace in board, turn, sums or key.
            EXPECT_EQ(snapshotOf(pos), before);
        }
    }
}

TEST(XqPosition, TwoRooksMateALoneKing) {
    PositionStruct pos;
    // The rook on rank 3 gives check along the back rank, and the one on rank 4 covers the squares
    // in front of the king.
    pos.StartupByData(layoutOf({{7, 3, kBlack + KING}, {3, 3, kRed + ROOK}, {11, 4, kRed + ROOK}}));
    // Black has to be on move, since Checked and IsMate answer for the side to move.
    pos.ChangeSide();
    EXPECT_TRUE(pos.Checked());
    EXPECT_TRUE(pos.IsMate());

    // Without the second rook the king steps out of the rank.
    pos.DelPiece(at(11, 4), kRed + ROOK);
    // The check along rank 3 remains, but (7, 4) is no longer covered, so it is check without
    // mate.
    EXPECT_TRUE(pos.Checked());
    EXPECT_FALSE(pos.IsMate());
    EXPECT_TRUE(pos.MakeMove(MOVE(at(7, 3), at(7, 4))));
    EXPECT_FALSE(pos.InCheck());
}

TEST(XqPosition, ARepeatedPositionIsADrawUnlessOneSideCheckedAllAlong) {
    PositionStruct pos;
    pos.Startup();
    // Each side brings a knight out and back, so after four plies the opening stands again with
    // red to move.
    const int there[] = {MOVE(at(4, 12), at(5, 10)), MOVE(at(4, 3), at(5, 5))};
    const int back[] = {MOVE(at(5, 10), at(4, 12)), MOVE(at(5, 5), at(4, 3))};
    for (const int mv : there) ASSERT_TRUE(pos.MakeMove(mv));
    EXPECT_EQ(pos.RepStatus(), 0);
    for (const int mv : back) ASSERT_TRUE(pos.MakeMove(mv));
    EXPECT_EQ(pos.RepStatus(), 1);
    // The argument is the number of earlier occurrences asked for. The opening has occurred once
    // before, so asking for two finds nothing.
    EXPECT_EQ(pos.RepStatus(2), 0);
    EXPECT_EQ(pos.RepValue(pos.RepStatus()), pos.DrawValue());
    EXPECT_EQ(pos.DrawValue(), -PositionStruct::kDrawValue);

    // A rook that checks the king up and down the palace is the one to give way.
    pos.StartupByData(layoutOf({{7, 3, kBlack + KING}, {3, 5, kRed + ROOK}}));
    // The rook checks along rank 3, the king steps to rank 4, the rook follows, the king steps
    // back. The position after ply 2, with the rook on (3, 3) and the king on (7, 4), is there
    // again after ply 6.
    const int chase[] = {MOVE(at(3, 5), at(3, 3)), MOVE(at(7, 3), at(7, 4)), MOVE(at(3, 3), at(3, 4)),
                         MOVE(at(7, 4), at(7, 3)), MOVE(at(3, 4), at(3, 3)), MOVE(at(7, 3), at(7, 4))};
    for (const int mv : chase) ASSERT_TRUE(pos.MakeMove(mv));
    // The 1 stands for a repetition and the 2 for checks by the side to move, which is red here.
    // RepValue speaks for that side, so the value is a loss reduced by the distance.
    EXPECT_EQ(pos.RepStatus(), 1 + 2);
    EXPECT_EQ(pos.RepValue(3), pos.distance - PositionStruct::kBanValue);
    pos.UndoMakeMove();
    // Taking back one ply leaves the position after ply 5, which equals the one after ply 1. The 4
    // marks the opponent as the one who checked, so the same chase now counts as a win for the
    // mover.
    EXPECT_EQ(pos.RepStatus(), 1 + 4);  // now black is to move, and red checked all along
    EXPECT_EQ(pos.RepValue(5), PositionStruct::kBanValue - pos.distance);

    // A new history forgets what came before.
    pos.SetIrrev();
    EXPECT_EQ(pos.RepStatus(), 0);
}

TEST(XqPosition, HistoryStepsAndNullMoves) {
    PositionStruct pos;
    pos.Startup();
    const Snapshot start = snapshotOf(pos);
    // Both sums are equal in the opening, so all that is left is the bonus for being on move.
    EXPECT_EQ(pos.Evaluate(), PositionStruct::kAdvancedValue);
    EXPECT_TRUE(pos.NullOkay());

    ASSERT_TRUE(pos.MakeMove(MOVE(at(4, 10), at(7, 10))));  // the cannon to the middle
    ASSERT_TRUE(pos.MakeMove(MOVE(at(4, 3), at(5, 5))));
    // One step here is a pair of moves, red's and black's, so the side to move is the same as
    // before. With no pair left the call returns false and changes nothing.
    EXPECT_TRUE(pos.ResetOneStep());
    EXPECT_EQ(snapshotOf(pos), start);
    EXPECT_FALSE(pos.ResetOneStep());

    // A capture is not taken back two moves at a time.
    ASSERT_TRUE(pos.MakeMove(MOVE(at(10, 10), at(7, 10))));
    ASSERT_TRUE(pos.MakeMove(MOVE(at(4, 3), at(5, 5))));
    // The cannon on (7, 10) jumps its own pawn on (7, 9) and takes the pawn on (7, 6). Nothing
    // stands between it and the king on (7, 3), and without a screen that is no check.
    ASSERT_TRUE(pos.MakeMove(MOVE(at(7, 10), at(7, 6))));
    EXPECT_TRUE(pos.Captured());
    EXPECT_FALSE(pos.InCheck());
    EXPECT_FALSE(pos.ResetOneStep());
    EXPECT_LT(pos.Evaluate(), 0) << "black, to move, is a pawn down";

    const Snapshot checked = snapshotOf(pos);
    // A null move passes the turn with the board unchanged. Side and key must change with it, and
    // the undo must bring both back.
    ASSERT_TRUE(pos.NullMove());
    EXPECT_EQ(pos.side, 0);
    EXPECT_NE(pos.zobrist, checked.key) << "the key tells who is to move";
    EXPECT_EQ(pos.RepStatus(), 0);
    pos.UndoNullMove();
    EXPECT_EQ(snapshotOf(pos), checked);

    pos.StartupNetGmae(1);
    // The opening layout is the usual one, but with black to move.
    EXPECT_EQ(pos.side, 1);
    EXPECT_EQ(pos.squares, start.squares);

    // The history holds so many moves, and no more.
    pos.Startup();
    const int shuffle[] = {MOVE(at(4, 12), at(5, 10)), MOVE(at(4, 3), at(5, 5)), MOVE(at(5, 10), at(4, 12)),
                           MOVE(at(5, 5), at(4, 3))};
    // The knights go out and back without a capture, so the moves can go on for as long as needed.
    // The loop starts from 1 because the starting position takes the first place in the history,
    // which leaves room for kMaxHistory - 1 moves.
    for (int i = 1; i < PositionStruct::kMaxHistory; ++i) ASSERT_TRUE(pos.MakeMove(shuffle[(i - 1) % 4]));
    // The refusal comes from the full history: shuffle[3] is the move next in turn when
    // kMaxHistory is a multiple of four.
    EXPECT_FALSE(pos.MakeMove(shuffle[3]));
    EXPECT_FALSE(pos.NullMove());
    // The refused calls must not have counted up, or a later undo would start from the wrong
    // entry.
    EXPECT_EQ(pos.historyCount, PositionStruct::kMaxHistory);
}

TEST(XqPosition, AMirroredPositionPlaysTheMirroredMoves) {
    PositionStruct pos, mirrored, back;
    pos.Startup();
    ASSERT_TRUE(pos.MakeMove(MOVE(at(4, 10), at(7, 10))));
    ASSERT_TRUE(pos.MakeMove(MOVE(at(4, 3), at(5, 5))));
    ASSERT_TRUE(pos.MakeMove(MOVE(at(3, 12), at(3, 10))));
    // Mirroring swaps left and right, so file x becomes 14 - x: the rook on (3, 10) appears on
    // (11, 10), the black knight on (5, 5) on (9, 5), and the cannon on file 7 stays. Ranks,
    // colours and the side to move are kept.
    pos.Mirror(mirrored);
    EXPECT_EQ(mirrored.side, 1);
    EXPECT_EQ(mirrored.squares[at(7, 10)], kRed + CANNON);
    EXPECT_EQ(mirrored.squares[at(11, 10)], kRed + ROOK);
    EXPECT_EQ(mirrored.squares[at(9, 5)], kBlack + KNIGHT);
    EXPECT_EQ(mirrored.Evaluate(), pos.Evaluate());
    // The evaluation is the same for both, but the pieces stand on other squares, so the key has
    // to be another one.
    EXPECT_NE(mirrored.zobrist, pos.zobrist);

    PositionStruct::MoveList moves, mirroredMoves;
    const int count = pos.GenerateMoves(moves);
    ASSERT_EQ(mirrored.GenerateMoves(mirroredMoves), count);
    // The counts are equal and different moves have different mirror images, so accepting each
    // image shows that both positions offer the same moves.
    for (int i = 0; i < count; ++i) EXPECT_TRUE(mirrored.LegalMove(MIRROR_MOVE(moves[i])));

    mirrored.Mirror(back);
    EXPECT_EQ(snapshotOf(back), snapshotOf(pos));
}

TEST(XqPosition, ALayoutKeepsOnlyPiecesThatCanBeThere) {
    // The second red king stands outside the palace and must be dropped, while the one on (7, 12)
    // stays.
    PositionStruct::Squares squares = layoutOf({{7, 12, kRed + KING}, {4, 4, kRed + KING}});
    squares[at(3, 3) - 1] = kBlack + ROOK;  // off the board
    // 15 lies between the red and the black codes and 30 above the black ones, so both must leave
    // their squares empty.
    squares[at(5, 5)] = 15;                 // no piece
    squares[at(5, 6)] = 30;
    // Six pawns are offered and a side has five. Those on files 3 to 7 fill the places, so the one
    // on file 8 is left out.
    for (const int x : {3, 4, 5, 6, 7, 8}) squares[at(x, 9)] = kRed + PAWN;
    PositionStruct pos;
    pos.StartupByData(squares);
    EXPECT_EQ(pos.squares[at(7, 12)], kRed + KING);
    EXPECT_EQ(pos.squares[at(4, 4)], 0);
    EXPECT_EQ(pos.squares[at(3, 3) - 1], 0);
    EXPECT_EQ(pos.squares[at(5, 5)], 0);
    EXPECT_EQ(pos.squares[at(5, 6)], 0);
    EXPECT_EQ(pos.squares[at(7, 9)], kRed + PAWN);
    EXPECT_EQ(pos.squares[at(8, 9)], 0) << "a sixth pawn";
}

TEST(XqPosition, TheBoardRoutines) {
    // The checks run while compiling, so a wrong routine stops the build. The board has files 3 to
    // 11 and ranks 3 to 12; file 2 and rank 13 are the first squares outside.
    static_assert(IN_BOARD(at(3, 3)) && IN_BOARD(at(11, 12)) && !IN_BOARD(at(2, 3)) && !IN_BOARD(at(3, 13)));
    // The palaces take files 6 to 8, with ranks 3 to 5 for black and 10 to 12 for red. (7, 6) lies
    // just in front of one and (9, 12) just beside the other.
    static_assert(IN_FORT(at(6, 3)) && IN_FORT(at(8, 12)) && !IN_FORT(at(7, 6)) && !IN_FORT(at(9, 12)));
    static_assert(KING_SPAN(at(7, 12), at(7, 11)) && !KING_SPAN(at(7, 12), at(8, 11)));
    static_assert(ADVISOR_SPAN(at(7, 11), at(8, 12)) && BISHOP_SPAN(at(5, 12), at(7, 10)));
    static_assert(BISHOP_PIN(at(5, 12), at(7, 10)) == at(6, 11));
    static_assert(KNIGHT_PIN(at(4, 12), at(5, 10)) == at(4, 11) &&
                  KNIGHT_PIN(at(4, 12), at(6, 11)) == at(5, 12));
    // Two squares straight ahead is no knight's move, and the routine answers with the starting
    // square, where the knight itself stands.
    static_assert(KNIGHT_PIN(at(4, 12), at(4, 10)) == at(4, 12));
    // The river runs between ranks 7 and 8: side 0 is at home from rank 8 on, side 1 up to rank 7.
    static_assert(HOME_HALF(at(3, 8), 0) && AWAY_HALF(at(3, 7), 0) && HOME_HALF(at(3, 7), 1));
    // Forward means a smaller rank for red and a greater one for black.
    static_assert(SQUARE_FORWARD(at(3, 9), 0) == at(3, 8) && SQUARE_FORWARD(at(3, 6), 1) == at(3, 7));
    // The mirror changes the file alone, 3 to 11, whereas the flip turns the whole board round and
    // so changes the rank from 3 to 12 as well.
    static_assert(MIRROR_SQUARE(at(3, 5)) == at(11, 5) && SQUARE_FLIP(at(3, 3)) == at(11, 12));
    static_assert(MIRROR_MOVE(MOVE(at(4, 12), at(5, 10))) == MOVE(at(10, 12), at(9, 10)));
    static_assert(SIDE_TAG(1) == 16 && OPP_SIDE_TAG(1) == 8 && RANK_FLIP(3) == 12);
    SUCCEED();
}

}  // namespace
