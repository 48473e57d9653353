/*
 * Keeps a xiangqi position and plays, takes back and judges moves on it. Pieces go on and off the
 * board through AddPiece and DelPiece, which update the squares, both sides' values and the key
 * together. MakeMove and NullMove push a history entry that their undo methods pop, so the undos
 * must run in reverse order and match in kind. Checked looks at the side to move, which is why the
 * place of ChangeSide in each sequence matters. RepStatus reads the same history to find repeated
 * positions, and SetIrrev cuts it off.
 */
#include "bridge/legacy/XqPosition.h"

using namespace constFunc;

namespace {

// Steps are index offsets in the 16-wide mailbox: 16 is one rank, 1 is one file, so 15 and 17 are
// diagonals.
constexpr int kKingSteps[4] = {-16, -1, 1, 16};
constexpr int kAdvisorSteps[4] = {-17, -15, 15, 17};
// Indexed by PieceKind, from KING to PAWN; StartupByData uses it as the limit for each side.
constexpr int kPiecesOfKind[7] = {1, 2, 2, 2, 2, 2, 5};

constexpr int sideOf(int pc) {
    return (pc & 16) >> 4;
}
constexpr int kindOf(int pc) {
    return pc & 7;
}
// Leaves out 15 and 23, whose low three bits give kind 7, one past the end of the seven-row
// tables.
constexpr bool isPiece(int pc) {
    return (pc >= 8 && pc <= 14) || (pc >= 16 && pc <= 22);
}

/// What a piece of the kind is worth on the square, seen from red: its material, more for a square where
/// it does more. Every value is the same on both sides of the middle file.
constexpr int pieceValue(int kind, int sq) {
    const int forward = kRankBottom - RANK_Y(sq);  // 0 on red's back rank, 9 on black's
    const int fromMiddle = FILE_X(sq) < 7 ? 7 - FILE_X(sq) : FILE_X(sq) - 7;  // std::abs is no constexpr
    const int advance = forward < 7 ? forward : 7;
    switch (kind) {
        case KING: return 11 + (fromMiddle == 0 ? 4 : 0) - 3 * forward;
        case ADVISOR: return fromMiddle == 0 ? 23 : 20;
        case BISHOP: return fromMiddle == 0 ? 23 : fromMiddle == 4 ? 18 : 20;
        // A knight on the middle file, four ranks forward, is worth 88 + 8 + 8 = 104.
        case KNIGHT: return 88 + 2 * (4 - fromMiddle) + 2 * advance - (forward == 9 ? 6 : 0);
        case ROOK: return 200 + (4 - fromMiddle) + 2 * advance;
        case CANNON: return 96 + (fromMiddle == 0 ? 4 : 0) + (forward == 2 ? 2 : 0) - (forward >= 8 ? 2 : 0);
        case PAWN:
            if (forward < 5) return 9;
            // Past the river a pawn on the middle file gains with each rank, 31 at forward 5 and
            // 40 at forward 8, then drops to 11 on the last rank, where it can only move sideways.
            return forward == 9 ? 11 : 19 + 3 * (4 - fromMiddle) + 3 * (forward - 5);
    }
    return 0;
}

constexpr auto kPieceValues = [] {
    std::array<std::array<int16_t, 256>, 7> values{};
    for (int kind = 0; kind < 7; ++kind) {
        for (int sq = 0; sq < 256; ++sq) {
            if (IN_BOARD(sq)) values[kind][sq] = static_cast<int16_t>(pieceValue(kind, sq));
        }
    }
    return values;
}();

/// The keys: one for black to move, and one for each piece (red kinds, then black) on each square, from a
/// fixed seed so that a key means the same in every run.
struct KeyTables {
    ZobristKey player;
    std::array<std::array<ZobristKey, 256>, 14> pieces;
};

constexpr KeyTables kKeys = [] {
    uint64_t state = 0x5851f42d4c957f2dULL;
    const auto next = [&state] {
        state += 0x9e3779b97f4a7c15ULL;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
    };
    // Braced initialisation evaluates from left to right, so the three draws always land in the
    // same words. Drawing in another order would change every key.
    const auto key = [&next] { return ZobristKey{next(), next(), next()}; };
    KeyTables tables{};
    tables.player = key();
    for (auto& piece : tables.pieces) {
        for (auto& square : piece) square = key();
    }
    return tables;
}();

const ZobristKey& keyOf(int sq, int pc) {
    // Red kinds take rows 0 to 6 and black kinds rows 7 to 13: a black cannon, code 21, is kind 5
    // of side 1 and uses row 12.
    return kKeys.pieces[kindOf(pc) + 7 * sideOf(pc)][sq];
}

/// The opening: black on ranks 3..6, red on ranks 9..12.
constexpr PositionStruct::Squares kOpening = [] {
    constexpr int backRank[9] = {ROOK, KNIGHT, BISHOP, ADVISOR, KING, ADVISOR, BISHOP, KNIGHT, ROOK};
    PositionStruct::Squares squares{};
    for (int side = 0; side < 2; ++side) {
        const int tag = SIDE_TAG(side);
        // Counting from each side's own back rank lets the same lines place both armies: 3 from
        // the back is rank 9 for red and rank 6 for black.
        const auto rank = [side](int fromBack) {
            return side == 0 ? kRankBottom - fromBack : kRankTop + fromBack;
        };
        for (int i = 0; i < 9; ++i)
            squares[COORD_XY(kFileLeft + i, rank(0))] = static_cast<uint8_t>(tag + backRank[i]);
        for (const int x : {4, 10}) squares[COORD_XY(x, rank(2))] = static_cast<uint8_t>(tag + CANNON);
        for (const int x : {3, 5, 7, 9, 11}) squares[COORD_XY(x, rank(3))] = static_cast<uint8_t>(tag + PAWN);
    }
    return squares;
}();

}  // namespace

void PositionStruct::ClearBoard() {
    side = 0;
    squares.fill(0);
    redValue = blackValue = 0;
    zobrist = {};
    distance = 0;
    // Must come last, because the starting entry records the key and the check state of the board
    // as just emptied.
    SetIrrev();
}

void PositionStruct::StartupNetGmae(int flag) {
    StartupByData(kOpening);
    if (flag != 0) {
        ChangeSide();
        // StartupByData started the history with red to move. Starting it again gives the first
        // entry the key and check state that belong to black's turn.
        SetIrrev();
    }
}

// The position always starts with red to move. The layout must not be this position's own squares,
// since ClearBoard empties them before the layout is read.
void PositionStruct::StartupByData(const Squares& layout) {
    ClearBoard();
    int counts[2][7] = {};
    for (int sq = 0; sq < 256; ++sq) {
        const int pc = layout[sq];
        if (pc == 0 || !isPiece(pc) || !IN_BOARD(sq)) continue;
        const int kind = kindOf(pc), pieceSide = sideOf(pc);
        // Squares are read in ascending order, so when a side has too many of a kind the first
        // ones stay: a sixth pawn is skipped.
        if (counts[pieceSide][kind] == kPiecesOfKind[kind]) continue;
        if (kind == KING && !(IN_FORT(sq) && HOME_HALF(sq, pieceSide))) continue;
        ++counts[pieceSide][kind];
        AddPiece(sq, pc);
    }
    SetIrrev();
}

// Expects an empty square: a piece already there would be overwritten while its value and key
// stayed in the totals. Black reads the red-based value table through SQUARE_FLIP, so square 55
// (file 7, rank 3) looks up 199 (file 7, rank 12).
void PositionStruct::AddPiece(int sq, int pc) {
    squares[sq] = static_cast<uint8_t>(pc);
    if (sideOf(pc) == 0) {
        redValue += kPieceValues[kindOf(pc)][sq];
    } else {
        blackValue += kPieceValues[kindOf(pc)][SQUARE_FLIP(sq)];
    }
    zobrist.Xor(keyOf(sq, pc));
}

void PositionStruct::DelPiece(int sq, int pc) {
    squares[sq] = 0;
    if (sideOf(pc) == 0) {
        redValue -= kPieceValues[kindOf(pc)][sq];
    } else {
        blackValue -= kPieceValues[kindOf(pc)][SQUARE_FLIP(sq)];
    }
    // XOR undoes itself, so the same key that AddPiece mixed in takes the piece out again.
    zobrist.Xor(keyOf(sq, pc));
}

void PositionStruct::ChangeSide() {
    side = 1 - side;
    zobrist.Xor(kKeys.player);
}

int PositionStruct::MovePiece(int mv) {
    const int src = SRC(mv), dst = DST(mv);
    const int captured = squares[dst];
    // The captured piece goes first, so that its value and key leave the totals before the mover
    // takes the square. The side to move does not change here.
    if (captured != 0) DelPiece(dst, captured);
    const int pc = squares[src];
    DelPiece(src, pc);
    AddPiece(dst, pc);
    return captured;
}

void PositionStruct::UndoMovePiece(int mv, int captured) {
    const int src = SRC(mv), dst = DST(mv);
    const int pc = squares[dst];
    // The mover has to leave the destination before the captured piece returns to it.
    DelPiece(dst, pc);
    AddPiece(src, pc);
    if (captured != 0) AddPiece(dst, captured);
}

bool PositionStruct::MakeMove(int mv) {
    if (historyCount == kMaxHistory) return false;
    const uint32_t keyBefore = zobrist.key;
    const int captured = MovePiece(mv);
    // The side has not changed yet, so this asks whether the mover's own king is attacked. The
    // move itself is not tested against the piece rules; it should come from GenerateMoves or have
    // passed LegalMove.
    if (Checked()) {
        UndoMovePiece(mv, captured);
        return false;
    }
    ChangeSide();
    // After ChangeSide the same call asks about the opponent, so the flag stored here means that
    // the move gave check.
    history[historyCount++] = {static_cast<uint16_t>(mv), static_cast<uint8_t>(captured), Checked(),
                               keyBefore};
    ++distance;
    return true;
}

void PositionStruct::UndoMakeMove() {
    --distance;
    // The count drops first, so that it is the index of the entry to take back. There is no test
    // for an empty history; call this only after a MakeMove that returned true.
    --historyCount;
    ChangeSide();
    UndoMovePiece(history[historyCount].move, history[historyCount].captured);
}

bool PositionStruct::NullMove() {
    if (historyCount == kMaxHistory) return false;
    const uint32_t keyBefore = zobrist.key;
    ChangeSide();
    // Move 0 marks the entry as a null move, at which RepStatus stops and which ResetOneStep
    // refuses to take back.
    history[historyCount++] = {0, 0, false, keyBefore};
    ++distance;
    return true;
}

void PositionStruct::UndoNullMove() {
    --distance;
    --historyCount;
    ChangeSide();
}

bool PositionStruct::ResetOneStep() {
    // The starting entry counts too, so 3 means that two moves have been played. Taking back both
    // leaves the same side to move.
    if (historyCount < 3) return false;
    const HistoryEntry& last = history[historyCount - 1];
    if (last.captured != 0 || last.check || last.move == 0 || history[historyCount - 2].move == 0)
        return false;
    UndoMakeMove();
    UndoMakeMove();
    return true;
}

int PositionStruct::GenerateMoves(MoveList& moves, bool capturesOnly) const {
    int count = 0;
    for (int sq = 0; sq < 256; ++sq) {
        // Red codes 8 to 14 have bit 8 set and black codes 16 to 22 have bit 16 but not bit 8, so
        // one mask tells whose piece it is, and an empty square fails for both.
        if ((squares[sq] & SIDE_TAG(side)) == 0) continue;
        MoveList own;
        const int found = GenerateMoves(own, capturesOnly, sq);
        for (int i = 0; i < found && count < kMaxGenMoves; ++i) moves[count++] = own[i];
    }
    return count;
}

int PositionStruct::GenerateMoves(MoveList& moves, bool capturesOnly, int from) const {
    const int selfTag = SIDE_TAG(side), oppTag = OPP_SIDE_TAG(side);
    // A square outside the array counts as empty, and the tag test below then returns no moves.
    const int pc = from >= 0 && from < 256 ? squares[from] : 0;
    if ((pc & selfTag) == 0) return 0;

    int count = 0;
    const auto push = [&](int dst) {
        if (count < kMaxGenMoves) moves[count++] = MOVE(from, dst);
    };
    // A move to an empty square counts unless only captures are asked for.
    const auto add = [&](int dst) {
        const int target = squares[dst];
        if (capturesOnly ? (target & oppTag) != 0 : (target & selfTag) == 0) push(dst);
    };
    switch (kindOf(pc)) {
        case KING:
            for (const int step : kKingSteps) {
                if (IN_FORT(from + step)) add(from + step);
            }
            break;
        case ADVISOR:
            for (const int step : kAdvisorSteps) {
                if (IN_FORT(from + step)) add(from + step);
            }
            break;
        case BISHOP:
            for (const int step : kAdvisorSteps) {
                const int eye = from + step;
                // A red bishop on rank 8 would have its forward eye on rank 7, across the river,
                // so the test of the eye's half stops it from crossing.
                if (IN_BOARD(eye) && HOME_HALF(eye, side) && squares[eye] == 0 && IN_BOARD(eye + step)) {
                    add(eye + step);
                }
            }
            break;
        case KNIGHT:
            for (const int leg : kKingSteps) {
                if (squares[from + leg] != 0) continue;
                // The side step is at right angles to the leg: leg 16 leads to offsets 31 and 33,
                // leg 1 to -14 and 18.
                const int across = leg == -16 || leg == 16 ? 1 : 16;
                for (const int dst : {from + 2 * leg - across, from + 2 * leg + across}) {
                    if (IN_BOARD(dst)) add(dst);
                }
            }
            break;
        case ROOK:
        case CANNON:
            for (const int step : kKingSteps) {
                int dst = from + step;
                for (; IN_BOARD(dst) && squares[dst] == 0; dst += step) {
                    if (!capturesOnly) push(dst);
                }
                // The line ran off the board without meeting a piece, so there is nothing to take
                // and no screen to jump.
                if (!IN_BOARD(dst)) continue;
                if (kindOf(pc) == ROOK) {
                    add(dst);
                    continue;
                }
                // The cannon takes the first piece behind its screen.
                for (dst += step; IN_BOARD(dst) && squares[dst] == 0;) dst += step;
                if (IN_BOARD(dst) && (squares[dst] & oppTag) != 0) push(dst);
            }
            break;
        case PAWN:
            if (IN_BOARD(SQUARE_FORWARD(from, side))) add(SQUARE_FORWARD(from, side));
            if (AWAY_HALF(from, side)) {
                for (const int dst : {from - 1, from + 1}) {
                    if (IN_BOARD(dst)) add(dst);
                }
            }
            break;
    }
    return count;
}

bool PositionStruct::LegalMove(int mv) const {
    // Limits the move to 16 bits, so that source and destination both lie in 0 to 255 and are
    // valid indexes before the board test.
    if (mv < 0 || mv > 0xffff) return false;
    const int src = SRC(mv), dst = DST(mv);
    const int selfTag = SIDE_TAG(side);
    const int pc = squares[src], target = squares[dst];
    if ((pc & selfTag) == 0 || (target & selfTag) != 0 || !IN_BOARD(src) || !IN_BOARD(dst)) return false;

    switch (kindOf(pc)) {
        case KING: return IN_FORT(dst) && KING_SPAN(src, dst);
        case ADVISOR: return IN_FORT(dst) && ADVISOR_SPAN(src, dst);
        case BISHOP:
            return SAME_HALF(src, dst) && BISHOP_SPAN(src, dst) && squares[BISHOP_PIN(src, dst)] == 0;
        case KNIGHT: {
            // From square 196 to 165 the difference is -31, which gives leg -16 and the pin at
            // 180. When the result is the source itself, the offset is no knight's move.
            const int leg = KNIGHT_PIN(src, dst);
            return leg != src && squares[leg] == 0;
        }
        case ROOK:
        case CANNON: {
            int step = 0;
            if (SAME_RANK(src, dst)) {
                step = dst < src ? -1 : 1;
            } else if (SAME_FILE(src, dst)) {
                step = dst < src ? -16 : 16;
            } else {
                return false;
            }
            int between = 0;
            // Source and destination differ here, because a destination holding an own piece was
            // refused above, so the walk along the shared line ends.
            for (int sq = src + step; sq != dst; sq += step) between += squares[sq] != 0;
            if (kindOf(pc) == ROOK) return between == 0;
            // A cannon moves to an empty square over a clear line, but takes only over exactly one
            // piece.
            return target == 0 ? between == 0 : between == 1;
        }
        case PAWN:
            if (AWAY_HALF(src, side) && (dst == src - 1 || dst == src + 1)) return true;
            return dst == SQUARE_FORWARD(src, side);
    }
    return false;
}

// Searches outward from the king for pieces that could reach it, which saves generating the
// opponent's moves.
bool PositionStruct::Checked() const {
    const int selfTag = SIDE_TAG(side), oppTag = OPP_SIDE_TAG(side);
    // The king keeps to its palace, unless pieces were put by hand.
    int king = -1;
    const int firstRank = side == 0 ? 10 : 3;
    for (int y = firstRank; y < firstRank + 3 && king < 0; ++y) {
        for (int x = 6; x <= 8; ++x) {
            if (squares[COORD_XY(x, y)] == selfTag + KING) king = COORD_XY(x, y);
        }
    }
    for (int sq = 0; sq < 256 && king < 0; ++sq) {
        if (squares[sq] == selfTag + KING) king = sq;
    }
    // A board without this side's king is never in check, which lets ClearBoard call SetIrrev on
    // an empty board.
    if (king < 0) return false;

    // An enemy pawn beside a king in its palace has crossed the river, so it may step sideways
    // onto it.
    for (const int sq : {SQUARE_FORWARD(king, side), king - 1, king + 1}) {
        if (squares[sq] == oppTag + PAWN) return true;
    }
    // A knight checks over its own leg, which is a diagonal step from the king.
    for (const int leg : kKingSteps) {
        const int across = leg == -16 || leg == 16 ? 1 : 16;
        for (const int move : {2 * leg - across, 2 * leg + across}) {
            // With the king on 199, leg 16 and move 33, the knight would stand on 166 and its leg
            // on 182, diagonally next to the king.
            const int knight = king - move;
            if (knight >= 0 && knight < 256 && squares[knight] == oppTag + KNIGHT &&
                squares[knight + leg] == 0) {
                return true;
            }
        }
    }
    for (const int step : kKingSteps) {
        int sq = king + step;
        while (IN_BOARD(sq) && squares[sq] == 0) sq += step;
        if (!IN_BOARD(sq)) continue;
        // Two kings may not face each other on an open file.
        if (squares[sq] == oppTag + ROOK || squares[sq] == oppTag + KING) return true;
        // Looks past the first piece, whichever side owns it, for a cannon that uses it as a
        // screen.
        for (sq += step; IN_BOARD(sq) && squares[sq] == 0;) sq += step;
        if (IN_BOARD(sq) && squares[sq] == oppTag + CANNON) return true;
    }
    return false;
}

bool PositionStruct::IsMate() {
    MoveList moves;
    const int count = GenerateMoves(moves);
    for (int i = 0; i < count; ++i) {
        // MovePiece leaves the side alone, so Checked still looks at the mover's king. Each trial
        // is undone before the method returns, so the position ends as it began.
        const int captured = MovePiece(moves[i]);
        const bool stillChecked = Checked();
        UndoMovePiece(moves[i], captured);
        if (!stillChecked) return false;
    }
    return true;
}

int PositionStruct::RepStatus(int recur) const {
    bool ownSide = false, ownPerpetual = true, oppPerpetual = true;
    // Back through the moves since the last capture or null move; every second one was made from a
    // position with this side to move.
    for (int i = historyCount - 1; i > 0 && history[i].move != 0 && history[i].captured == 0; --i) {
        if (ownSide) {
            ownPerpetual = ownPerpetual && history[i].check;
            // An entry's key is that of the position before its move, so a match means that this
            // position stood there. If both sides move a piece out and back, the fourth step back
            // matches.
            if (history[i].key == zobrist.key && --recur == 0) {
                return 1 + (ownPerpetual ? 2 : 0) + (oppPerpetual ? 4 : 0);
            }
        } else {
            oppPerpetual = oppPerpetual && history[i].check;
        }
        ownSide = !ownSide;
    }
    return 0;
}

int PositionStruct::RepValue(int status) const {
    // At distance 4, status 3 (own perpetual check) gives -9896 and status 5 gives 9896. With
    // status 7 the two cancel out, and the zero is scored as a draw, as for status 1.
    const int value =
        ((status & 2) == 0 ? 0 : distance - kBanValue) + ((status & 4) == 0 ? 0 : kBanValue - distance);
    return value == 0 ? DrawValue() : value;
}

void PositionStruct::Mirror(PositionStruct& mirrored) const {
    // Clears the target first, so it must be another object than this one. Adding the pieces anew
    // builds its values and key; the history and distance are not carried over.
    mirrored.ClearBoard();
    for (int sq = 0; sq < 256; ++sq) {
        if (squares[sq] != 0) mirrored.AddPiece(MIRROR_SQUARE(sq), squares[sq]);
    }
    if (side == 1) mirrored.ChangeSide();
    mirrored.SetIrrev();
}

void PositionStruct::SetIrrev() {
    // Move 0 in the first entry ends every look back through the history, so earlier moves can no
    // longer be taken back or count as repetitions.
    history[0] = {0, 0, Checked(), zobrist.key};
    historyCount = 1;
}
