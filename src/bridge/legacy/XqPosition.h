#pragma once

#include <array>
#include <cstdint>

// From the xiangqi table that this table once ran. Bridge calls none of it.

/// The board routines of the xiangqi position: squares of a 16 x 16 mailbox, pieces, moves and the rule
/// tables. The board takes files 3..11 and ranks 3..12; red sits below (ranks 8..12) and black above.
namespace constFunc {

enum PieceKind : int { KING, ADVISOR, BISHOP, KNIGHT, ROOK, CANNON, PAWN };

constexpr int kRankTop = 3, kRankBottom = 12, kFileLeft = 3, kFileRight = 11;

constexpr int FILE_X(int sq) {
    return sq & 15;
}
constexpr int RANK_Y(int sq) {
    return sq >> 4;
}
constexpr int COORD_XY(int x, int y) {
    return x + (y << 4);
}
/// 8 for red (side 0), 16 for black (side 1); a piece code is its side's tag plus its kind.
constexpr int SIDE_TAG(int side) {
    return 8 + (side << 3);
}
constexpr int OPP_SIDE_TAG(int side) {
    return 16 - (side << 3);
}

constexpr int MOVE(int src, int dst) {
    return src + (dst << 8);
}
constexpr int SRC(int mv) {
    return mv & 255;
}
constexpr int DST(int mv) {
    return mv >> 8;
}

constexpr int FILE_FLIP(int x) {
    return 14 - x;
}
constexpr int RANK_FLIP(int y) {
    return 15 - y;
}
/// The square seen from the other side of the table.
constexpr int SQUARE_FLIP(int sq) {
    return 254 - sq;
}
constexpr int MIRROR_SQUARE(int sq) {
    return COORD_XY(FILE_FLIP(FILE_X(sq)), RANK_Y(sq));
}
constexpr int MIRROR_MOVE(int mv) {
    return MOVE(MIRROR_SQUARE(SRC(mv)), MIRROR_SQUARE(DST(mv)));
}
/// One rank towards the opponent.
constexpr int SQUARE_FORWARD(int sq, int side) {
    return sq - 16 + (side << 5);
}

constexpr bool IN_BOARD(int sq) {
    return sq >= 0 && sq < 256 && RANK_Y(sq) >= kRankTop && RANK_Y(sq) <= kRankBottom &&
           FILE_X(sq) >= kFileLeft && FILE_X(sq) <= kFileRight;
}
/// In either palace.
constexpr bool IN_FORT(int sq) {
    const int x = FILE_X(sq), y = RANK_Y(sq);
    return sq >= 0 && sq < 256 && x >= 6 && x <= 8 && ((y >= 3 && y <= 5) || (y >= 10 && y <= 12));
}

/// The half of the board where the side's pieces start; the river lies between ranks 7 and 8.
constexpr bool HOME_HALF(int sq, int side) {
    return (sq & 0x80) != (side << 7);
}
constexpr bool AWAY_HALF(int sq, int side) {
    return (sq & 0x80) == (side << 7);
}
constexpr bool SAME_HALF(int src, int dst) {
    return ((src ^ dst) & 0x80) == 0;
}
constexpr bool SAME_RANK(int src, int dst) {
    return ((src ^ dst) & 0xf0) == 0;
}
constexpr bool SAME_FILE(int src, int dst) {
    return ((src ^ dst) & 0x0f) == 0;
}

namespace detail {

/// By destination - source + 256: 1 for a king's step, 2 for an advisor's, 3 for a bishop's.
constexpr std::array<int8_t, 512> kLegalSpan = [] {
    std::array<int8_t, 512> span{};
    for (const int d : {-16, -1, 1, 16}) span[256 + d] = 1;
    for (const int d : {-17, -15, 15, 17}) {
        span[256 + d] = 2;
        span[256 + 2 * d] = 3;
    }
    return span;
}();

/// By destination - source + 256: the knight's leg, from the source; 0 for no knight's move. A knight
/// takes two steps one way, where the leg stands, and one across.
constexpr std::array<int8_t, 512> kKnightPin = [] {
    std::array<int8_t, 512> pin{};
    for (const int leg : {-16, -1, 1, 16}) {
        const int across = leg == -16 || leg == 16 ? 1 : 16;
        pin[256 + 2 * leg - across] = static_cast<int8_t>(leg);
        pin[256 + 2 * leg + across] = static_cast<int8_t>(leg);
    }
    return pin;
}();

}  // namespace detail

constexpr bool KING_SPAN(int src, int dst) {
    return detail::kLegalSpan[dst - src + 256] == 1;
}
constexpr bool ADVISOR_SPAN(int src, int dst) {
    return detail::kLegalSpan[dst - src + 256] == 2;
}
constexpr bool BISHOP_SPAN(int src, int dst) {
    return detail::kLegalSpan[dst - src + 256] == 3;
}
/// The bishop's eye.
constexpr int BISHOP_PIN(int src, int dst) {
    return (src + dst) >> 1;
}
/// The knight's leg, or the source itself when the move is no knight's move.
constexpr int KNIGHT_PIN(int src, int dst) {
    return src + detail::kKnightPin[dst - src + 256];
}

}  // namespace constFunc

/// A position key with two more words that tell apart positions whose keys meet.
struct ZobristKey {
    uint32_t key = 0;
    uint32_t lock0 = 0;
    uint32_t lock1 = 0;

    void Xor(const ZobristKey& other) {
        key ^= other.key;
        lock0 ^= other.lock0;
        lock1 ^= other.lock1;
    }
    bool operator==(const ZobristKey&) const = default;
};

/// A xiangqi position with its history: move generation, the rules, check and repetition.
struct PositionStruct {
    static constexpr int kMaxGenMoves = 128;  ///< more than any position of at most 16 pieces a side has
    static constexpr int kMaxHistory = 256;
    static constexpr int kMateValue = 10000;
    static constexpr int kBanValue = kMateValue - 100;  ///< the score of a perpetual check
    static constexpr int kDrawValue = 20;
    static constexpr int kAdvancedValue = 3;  ///< what having the move is worth
    static constexpr int kNullMargin = 400;

    using Squares = std::array<uint8_t, 256>;
    using MoveList = std::array<int, kMaxGenMoves>;

    struct HistoryEntry {
        uint16_t move = 0;  ///< 0 for a null move and for the start of the history
        uint8_t captured = 0;
        bool check = false;  ///< the move gave check
        uint32_t key = 0;    ///< the key before the move
    };

    int side = 0;  ///< 0 red, 1 black
    Squares squares{};
    int redValue = 0, blackValue = 0;  ///< material and position
    ZobristKey zobrist;
    std::array<HistoryEntry, kMaxHistory> history{};
    int historyCount = 1;  ///< the first entry starts the history
    int distance = 0;      ///< from the root of a search

    /// Empties the board, with red to move.
    void ClearBoard();
    void Startup() { StartupNetGmae(0); }
    /// The opening; with a flag, black has the first move.
    void StartupNetGmae(int flag);
    /// Pieces that could not be on the board (a bad code, a square off the board, more than the side has,
    /// a king outside its palace) are left out.
    void StartupByData(const Squares& layout);

    void AddPiece(int sq, int pc);
    void DelPiece(int sq, int pc);
    void ChangeSide();
    int MovePiece(int mv);
    void UndoMovePiece(int mv, int captured);
    /// False, with the position as it was, when the move leaves the mover in check or the history is full.
    bool MakeMove(int mv);
    void UndoMakeMove();
    /// False when the history is full.
    bool NullMove();
    void UndoNullMove();
    /// Takes back the last two moves when the last was neither a capture nor a check; false otherwise.
    bool ResetOneStep();

    /// The pseudo-legal moves, or captures, of the side to move; the count.
    int GenerateMoves(MoveList& moves, bool capturesOnly = false) const;
    /// The same for the piece on one square.
    int GenerateMoves(MoveList& moves, bool capturesOnly, int from) const;
    /// The move obeys the piece rules; it may still leave the king in check.
    bool LegalMove(int mv) const;
    /// The side to move is in check, the flying general included.
    bool Checked() const;
    /// The last move gave check.
    bool InCheck() const { return history[historyCount - 1].check; }
    /// The last move captured.
    bool Captured() const { return history[historyCount - 1].captured != 0; }
    /// No move gets the side to move out of check (or it has none).
    bool IsMate();

    int Evaluate() const {
        return (side == 0 ? redValue - blackValue : blackValue - redValue) + kAdvancedValue;
    }
    int DrawValue() const { return (distance & 1) == 0 ? -kDrawValue : kDrawValue; }
    /// 0 when the position has not come round `recur` times since the last capture; else 1, plus 2 when
    /// the side to move checked all along, plus 4 when its opponent did.
    int RepStatus(int recur = 1) const;
    int RepValue(int status) const;
    bool NullOkay() const { return (side == 0 ? redValue : blackValue) > kNullMargin; }
    void Mirror(PositionStruct& mirrored) const;
    /// Starts the history afresh at this position.
    void SetIrrev();
};
