// What GameMsg said and heard at the chess table.

#include "bridge/BaseGame.h"
#include "bridge/adapters/GameMsg.h"
#include "net/models/GameInfoModel.h"

namespace {

// These numbers go over the wire as message ids, so they have to stay as the other end knows them.
enum ChessCmdId : uint8_t {
    CMD_CHESS_MOVE = 17,
    CMD_CHESS_GIVE_UP = 18,
    CMD_CHESS_REQ_PEACE = 19,
    CMD_CHESS_ANSWER_PEACE = 20,
    CMD_CHESS_REQ_REGRET = 23,
    CMD_CHESS_ANSWER_REGRET = 24,
};

struct Move {
    static constexpr ChessCmdId kId = CMD_CHESS_MOVE;
    static constexpr std::size_t kSize = 16;

    int seat = 0;
    opoint from;
    opoint to;

    // One layout serves both directions: moveResult reads a message through it, and sendCSMsg_Move
    // hands the struct to encodeGameMsg. The offsets are absolute, so the order of the calls does
    // not matter.
    void layout(auto& wire) {
        wire.i8(1, seat);
        wire.i8(10, from.x);
        wire.i8(11, from.y);
        wire.i8(12, to.x);
        wire.i8(13, to.y);
    }
};

template <ChessCmdId id>
struct Plea {
    // Giving up and asking for peace or a regret carry no fields, so the id is all that tells
    // these messages apart.
    static constexpr ChessCmdId kId = id;
    static constexpr std::size_t kSize = 8;

    void layout(auto&) {}
};

template <ChessCmdId id>
struct Answer {
    static constexpr ChessCmdId kId = id;
    static constexpr std::size_t kSize = 12;

    // It stands first so that Answer{answer} fills it and leaves answerSize at its default of 4,
    // the byte length of the number that follows it on the wire.
    int answer = 0;
    int answerSize = sizeof(int32_t);

    void layout(auto& wire) {
        wire.i32(4, answerSize);
        wire.i32(8, answer);
    }
};

int int32At(GameBytesView message, std::size_t at) {
    // The length is not tested here; callers ask holdsInt32At first.
    int value = 0;
    GameWire(message).i32(at, value);
    return value;
}

/// Whether the message reaches to the end of the number at that offset.
bool holdsInt32At(GameBytesView message, std::size_t at) {
    // A number at offset 12 needs at least 16 bytes.
    return message.size() >= at + sizeof(int32_t);
}

int mySeat() {
    return GameInfoModel::Get()->getReferenceSeat();
}

opoint converted(BaseGame& scene, opoint square) {
    // The result starts as the square itself, so it has a value even if changePoint leaves it
    // alone. Both pointers lead to copies, and the caller's square stays as it was.
    opoint result = square;
    scene.changePoint(&result, &square);
    return result;
}

}  // namespace

void GameMsg::gameBegin(GameBytesView message) {
    // The first argument is true when the seat in the message is not the player's own. Messages
    // under 16 bytes are dropped.
    if (m_scene && holdsInt32At(message, 12)) m_scene->beginGame(int32At(message, 12) != mySeat(), -1);
}

void GameMsg::moveResult(GameBytesView message) {
    // Testing for the last number read, at 16, also covers the move's fields, which end at offset
    // 13.
    if (!m_scene || !holdsInt32At(message, 16)) return;
    Move move;
    GameWire wire(message);
    move.layout(wire);
    // The player's own move coming back is dropped here, before it can change the move number.
    if (move.seat == mySeat()) return;
    m_scene->setMoveNumber(int32At(message, 16));
    // No piece follows the move any more: the scene only hears of its squares.
    converted(*m_scene, move.from);
    converted(*m_scene, move.to);
}

void GameMsg::upDateTime(GameBytesView message) {
    // Offset 76 is the furthest one read, so this single test covers all the others.
    if (!m_scene || !holdsInt32At(message, 76)) return;
    // The used times of the two entries lie 8 bytes apart, but the two gameBonus numbers follow
    // each other directly at 72 and 76.
    m_scene->upDateTime({.gameUsed = {int32At(message, 8), int32At(message, 16)},
                         .stepUsed = {int32At(message, 24), int32At(message, 32)},
                         .gameLimit = int32At(message, 56),
                         .overtimeStep = int32At(message, 64),
                         .gameBonus = {int32At(message, 72), int32At(message, 76)}});
}

void GameMsg::gameOver(GameBytesView message) {
    if (m_scene) m_scene->gameOver(message);
}

void GameMsg::otherPlyPeace(GameBytesView) {
    if (m_scene) m_scene->otherPlyPeace();
}

void GameMsg::denyPeace(GameBytesView) {
    if (m_scene) m_scene->denyPeace();
}

void GameMsg::otherPlyRegret(GameBytesView) {
    if (m_scene) m_scene->otherPlyRegret();
}

void GameMsg::regretStep(GameBytesView message) {
    // More than 8 bytes means that both byte 8 and byte 1 exist. Byte 8 is passed first.
    if (m_scene && message.size() > 8) m_scene->regretOneMove(message[8], message[1]);
}

void GameMsg::playerRegretTimes(GameBytesView message) {
    if (m_scene && holdsInt32At(message, 12))
        m_scene->playerRegretTimes(int32At(message, 8), int32At(message, 12));
}

void GameMsg::sendCSMsg_Move(opoint from, opoint to) {
    // The squares are converted by the scene, so without one no move can be sent; the other
    // messages below need no conversion and therefore no scene.
    if (m_scene) send(encodeGameMsg(Move{mySeat(), converted(*m_scene, from), converted(*m_scene, to)}));
}

void GameMsg::sendCSMsg_GiveUp() {
    send(encodeGameMsg(Plea<CMD_CHESS_GIVE_UP>{}));
}

void GameMsg::sendCSMsg_ReqPeace() {
    send(encodeGameMsg(Plea<CMD_CHESS_REQ_PEACE>{}));
}

void GameMsg::sendCSMsg_ReqRegret() {
    send(encodeGameMsg(Plea<CMD_CHESS_REQ_REGRET>{}));
}

void GameMsg::sendCSMsg_AnswerPeace(int answer) {
    // The answer goes out as given, with no check of its range.
    send(encodeGameMsg(Answer<CMD_CHESS_ANSWER_PEACE>{answer}));
}

void GameMsg::sendCSMsg_AnswerRegret(int answer) {
    send(encodeGameMsg(Answer<CMD_CHESS_ANSWER_REGRET>{answer}));
}
