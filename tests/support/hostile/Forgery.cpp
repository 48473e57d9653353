/*
 * Makes up server messages by chance and packs them into payloads that a game can open. A table or
 * lobby message starts with a forger picked from a table, which fills a protocol structure at
 * random, steers a few of its fields towards plausible values and encodes it. The result then
 * passes through withHead(), which may put in a failing head result and cuts a body that is too
 * long. sealForged() comes last and wraps the message in a package, with the body enciphered where
 * that applies. All choices come from the caller's Chance, so adding, removing or reordering a
 * draw changes everything that a seed gives afterwards.
 */
#include "support/hostile/Forgery.h"

#include <array>
#include <functional>
#include <utility>

#include "net/proto/ContestProto.h"
#include "net/proto/FriendsProto.h"
#include "net/proto/LoginProto.h"
#include "net/proto/PlayProto.h"
#include "net/proto/TableProto.h"
#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"
#include "util/CCrypt.h"

namespace hostile {
namespace {

using namespace TarenCommProto;
using namespace TarenContestProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;

// A payload stays well inside a frame, which holds 64 KiB.
constexpr std::size_t kMostBody = 48 * 1024;

// The first byte and the full length that a game message of one type has.
struct Layout {
    uint8_t id;
    std::size_t size;
};

// Takes the numbers from the message types themselves, so a layout cannot drift from its type, and
// a type without kId or kSize does not compile.
template <class... Message>
constexpr std::array<Layout, sizeof...(Message)> layoutsOf() {
    return {Layout{Message::kId, Message::kSize}...};
}

// Every game message that a table sends.
constexpr auto kLayouts =
    layoutsOf<RoundImpMsg, SendCardsMsg, CallMsg, PassedOutMsg, RoundInfoMsg, DummyCardsMsg, OutCardMsg,
              TCMD_NOTIFY_MONEY_SCORE, TrusteeMsg, NotifyScoreMsg, EscapeMsg, ShowHandMsg, ReplayMsg,
              WatcherMsg, HistoryMsg>();

/// One byte as a table message holds them: a card, a seat, a call, a count, a mark, or anything.
char tableByte(Chance& chance) {
    switch (chance.below(8)) {
        // The high half is 1 to 4 and the low half 1 to 13. Draws of 2 and 11 give 3 * 16 + 1 + 11
        // = 60, which is 0x3C.
        case 0: return static_cast<char>((1 + chance.below(4)) * 16 + 1 + chance.below(13));  // a card
        case 1: return static_cast<char>(chance.below(4));                                    // a seat
        case 2: return static_cast<char>(1 + chance.below(38));                               // a call
        case 3: return static_cast<char>(0xFF);
        case 4: return 0;
        case 5: return static_cast<char>(chance.below(60));
        // Two of the eight draws end here.
        default: return static_cast<char>(chance.bits());
    }
}

// Encodes at once, so a field changed in the structure after this call has no effect on the
// message.
template <class Body>
Forged forged(SvrCmdId command, const Body& body, std::string note) {
    return {.command = command, .body = kesh::encode(body), .note = std::move(note)};
}

// For messages that need no steering: whatever fillAtRandom() puts into the body goes out.
template <class Body>
Forged atRandomAs(SvrCmdId command, Chance& chance, const char* name) {
    return forged(command, atRandom<Body>(chance), name);
}

Forged roomEvent(Chance& chance) {
    TRoomEvent event = atRandom<TRoomEvent>(chance);
    // Mostly one of the events the game knows, with the payload of that event.
    if (!chance.oneIn(5)) event.nEventType = static_cast<E_ROOM_EVENT>(chance.below(5));
    // The payload is chosen by the final event type, so this must come after the type is set. A
    // type outside these cases keeps the random bytes that atRandom() gave it.
    switch (event.nEventType) {
        case ROOM_EVENT_JOINED: event.vecPayload = kesh::encode(atRandom<TNotifyPlayerAdd>(chance)); break;
        case ROOM_EVENT_REMOVED:
            event.vecPayload = kesh::encode(atRandom<TNotifyPlayerRemoved>(chance));
            break;
        case ROOM_EVENT_LEFT:
        case ROOM_EVENT_OFFLINE:
        case ROOM_EVENT_READY: {
            TNotifySeat seat = atRandom<TNotifySeat>(chance);
            // Half the time a seat from 0 to 3, so that the event gets past a plain range check.
            if (chance.oneIn(2)) seat.nSeatID = static_cast<int16_t>(chance.below(4));
            event.vecPayload = kesh::encode(seat);
            break;
        }
        default: break;
    }
    // Drawn apart from the seat in the payload, so the two may disagree.
    if (chance.oneIn(2)) event.nSeatID = static_cast<int16_t>(chance.below(4));
    return forged(SVRCMD_ROOM_EVENT, event, "room event " + std::to_string(event.nEventType));
}

Forged gameEvent(Chance& chance) {
    TGameEvent event = atRandom<TGameEvent>(chance);
    event.vecGameMsg = forgeGameMessage(chance);
    // A message cut down to nothing has no first byte and is noted as -1. The cast keeps a byte of
    // 0xFF at 255, apart from that -1.
    const int first = event.vecGameMsg.empty() ? -1 : static_cast<uint8_t>(event.vecGameMsg[0]);
    return forged(SVRCMD_GAME_EVENT, event,
                  "game message " + std::to_string(first) + " of " + std::to_string(event.vecGameMsg.size()) +
                      " bytes");
}

// Shares its command with the chat answer in kTableForgers. The notify type in the head is what
// sets the push apart.
Forged tableChat(Chance& chance) {
    Forged chat = atRandomAs<TNotifyTalkOnTable>(SVRCMD_TALK_ON_TABLE, chance, "table chat push");
    chat.type = MSG_TYPE_NOTIFY;
    return chat;
}

Forged sitDown(Chance& chance) {
    TResponseSitDown answer = atRandom<TResponseSitDown>(chance);
    // A seat at one of the game's own zones, often enough to be taken for real.
    if (chance.oneIn(2)) {
        constexpr std::array<int16_t, 5> kZones{1, 2, 4, 5, 100};
        // Within this branch, two answers in three report 0 and the rest keep their random result.
        answer.iResultID = chance.oneIn(3) ? answer.iResultID : 0;
        answer.nAreaID = kZones[chance.below(kZones.size())];
        // One time in four a number from 100 to 129, otherwise a seat from 0 to 3.
        answer.nSeatID = static_cast<int16_t>(chance.oneIn(4) ? 100 + chance.below(30) : chance.below(4));
    }
    return forged(SVRCMD_SIT_DOWN, answer, "sit-down answer");
}

using Forger = Forged (*)(Chance&);

// Each forger with its weight. The weights add up to 21, so 12 messages in 21 are game events on
// average. forgeTableMessage() sums them itself, so a weight can change here alone.
constexpr std::array<std::pair<Forger, int>, 6> kTableForgers{{
    {gameEvent, 12},
    {roomEvent, 4},
    {tableChat, 2},
    {sitDown, 1},
    {[](Chance& chance) { return atRandomAs<TResponseReady>(SVRCMD_READY, chance, "ready answer"); }, 1},
    {[](Chance& chance) {
         return atRandomAs<TResponseTalkOnTable>(SVRCMD_TALK_ON_TABLE, chance, "chat answer");
     },
     1},
}};

// Picked with equal chances. The size must match the number of entries: a larger one would leave
// null pointers at the end, and forgeLobbyMessage() would call them.
constexpr std::array<Forger, 21> kLobbyForgers{{
    [](Chance& c) { return atRandomAs<TNumber>(SVRCMD_USER_RELOGIN, c, "relogin push"); },
    [](Chance& c) { return atRandomAs<TResponseUserInfo>(SVRCMD_USER_INFO, c, "user info"); },
    [](Chance& c) { return atRandomAs<TResponseAreaList>(SVRCMD_AREA_LIST, c, "area list"); },
    [](Chance& c) { return atRandomAs<TResponseFriends>(SVRCMD_GET_FRIENDS, c, "friends"); },
    [](Chance& c) {
        return atRandomAs<TResponseFriendsRank>(SVRCMD_GET_FRIENDS_RANK, c, "friends' ranking");
    },
    [](Chance& c) { return atRandomAs<TResponseFollow>(SVRCMD_ADD_FOLLOW, c, "follow answer"); },
    [](Chance& c) { return atRandomAs<TResponseFollow>(SVRCMD_UN_FOLLOW, c, "unfollow answer"); },
    [](Chance& c) { return atRandomAs<TResponseFollow>(SVRCMD_BLOCK_FOLLOW, c, "block answer"); },
    [](Chance& c) { return atRandomAs<TResponseGetRelation>(SVRCMD_GET_RELATION, c, "relation"); },
    [](Chance& c) { return atRandomAs<TResponseResult>(SVRCMD_REFRESH_TOKEN, c, "refresh answer"); },
    [](Chance& c) { return atRandomAs<TResponseGetContestList>(SVRCMD_CONTEST_LIST, c, "contest list"); },
    [](Chance& c) {
        return atRandomAs<TResponseGetContestDetail>(SVRCMD_CONTEST_DETAIL, c, "contest detail");
    },
    [](Chance& c) { return atRandomAs<TResponseGetContestRank>(SVRCMD_CONTEST_RANK, c, "contest ranking"); },
    [](Chance& c) { return atRandomAs<TResponseResult>(SVRCMD_SIGNUP, c, "sign-up answer"); },
    [](Chance& c) { return atRandomAs<TResponseUndoSignUp>(SVRCMD_UNDO_SIGNUP, c, "withdrawal answer"); },
    [](Chance& c) { return atRandomAs<TNotifySignUpInfo>(SVRCMD_SIGNUP_INFO, c, "sign-up push"); },
    [](Chance& c) {
        return atRandomAs<TResponseGetMyContentResultList>(SVRCMD_MY_RESULT_LIST, c, "own contest results");
    },
    [](Chance& c) {
        return atRandomAs<TNotifyContestResultInfo>(SVRCMD_GAME_RESULT_INFO, c, "contest result");
    },
    [](Chance& c) { return atRandomAs<TNotifyContestBegin>(SVRCMD_GAME_BEGIN_NOTIFY, c, "contest begin"); },
    [](Chance& c) { return atRandomAs<TNotifyContestEnd>(SVRCMD_GAME_END_NOTIFY, c, "contest end"); },
    [](Chance& c) { return atRandomAs<TResponseGetRank>(SVRCMD_RANK_LIST, c, "rank list"); },
}};

/// Now and then a result in the head instead, which makes the body count for nothing.
Forged withHead(Forged message, Chance& chance) {
    // Seldom, as 3001 and 3002 end the session, and the table would not be tried for long.
    if (chance.oneIn(40)) {
        constexpr std::array<int32_t, 4> kHeads{SVR_RESULT_RELOGIN, SVR_RESULT_SERVER_ERROR, -1, 77};
        message.headResult = kHeads[chance.below(kHeads.size())];
        message.note += ", head result " + std::to_string(message.headResult);
    }
    // The new length is drawn from the whole range below the limit, so a body of 60,000 bytes may
    // shrink to 5 as well as to 40,000, and may end in the middle of a field.
    if (message.body.size() > kMostBody) message.body.resize(chance.below(kMostBody));
    return message;
}

}  // namespace

kesh::Bytes forgeGameMessage(Chance& chance) {
    const Layout layout = kLayouts[chance.below(kLayouts.size())];
    std::size_t size = layout.size;
    switch (chance.below(10)) {
        // Cutting gives 0 to size - 1 bytes, a tail adds 1 to 40. For a layout of 10 bytes that is
        // 0 to 9, or 11 to 50. Eight messages in ten keep the exact length.
        case 0: size = chance.below(layout.size); break;           // cut short
        case 1: size = layout.size + 1 + chance.below(40); break;  // with a tail
        default: break;
    }
    kesh::Bytes message(size);
    for (char& byte : message) byte = tableByte(chance);
    // Set after the filling, which would overwrite it. One message in twenty gets any first byte
    // at all.
    if (!message.empty()) message[0] = static_cast<char>(chance.oneIn(20) ? chance.bits() : layout.id);
    return message;
}

Forged forgeTableMessage(Chance& chance) {
    int total = 0;
    for (const auto& [forger, weight] : kTableForgers) total += weight;
    // A draw from 0 to 20 that walks down the weights. A pick of 13 is not below 12, becomes 1,
    // and is below 4, so it falls to roomEvent.
    auto pick = static_cast<int>(chance.below(total));
    for (const auto& [forger, weight] : kTableForgers) {
        if (pick < weight) return withHead(forger(chance), chance);
        pick -= weight;
    }
    return withHead(gameEvent(chance), chance);
}

Forged forgeLobbyMessage(Chance& chance) {
    // A kick-out ends the session, so it comes seldom, or nothing else would be tried.
    if (chance.oneIn(60))
        return withHead(atRandomAs<TNotifyKickedOut>(SVRCMD_USER_KICKED_OUT, chance, "kick-out"), chance);
    return withHead(kLobbyForgers[chance.below(kLobbyForgers.size())](chance), chance);
}

std::string sealForged(const Forged& forged, uint32_t uin, const std::string& key, Chance& chance) {
    // One package in ten is addressed to some other account number.
    TPackage package{.uUin = chance.oneIn(10) ? chance.integer<uint32_t>() : uin,
                     .iSeqID = chance.integer<int32_t>()};
    package.stMsg.stHead = {.iType = forged.type, .iCmd = forged.command, .iResult = forged.headResult};
    std::optional<kesh::Bytes> sealed;
    // With a failing head result the body stays plain. The flag below follows from whether there
    // is a sealed body, so flag and body agree even when enciphering gives nothing.
    if (forged.headResult == SVR_RESULT_OK) sealed = CCrypt::encryptWhole(forged.body, key);
    package.iFlags = sealed ? TPackage::kEncrypted : 0;
    package.stMsg.vecBody = sealed ? std::move(*sealed) : forged.body;
    const kesh::Bytes bytes = kesh::encode(package);
    return {bytes.begin(), bytes.end()};
}

}  // namespace hostile
