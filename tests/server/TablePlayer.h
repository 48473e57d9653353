/*
 * Turns the packages of one connection into a picture of the board that a test can read and act
 * on. Nothing is read from the link here: the caller fetches the packages and hands them to take()
 * in the order they came. take() files each one by its command and passes table game messages on
 * to follow(), which updates the board fields. The questions about turn and cards are answered
 * from those fields. Sending changes none of them; a call or card counts once the server's own
 * message about it has come back through take().
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "net/proto/PlayProto.h"
#include "net/proto/TableProto.h"
#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"
#include "rules/messages/Requests.h"
#include "server/RawClient.h"

/// A raw client that sits at a table and follows the board from what the server tells it alone, as a table
/// scene does: its own hand, the dummy's once shown, the calls, the trick on the table, whose turn it is.
/// It passes in the auction and plays the first card that follows suit.
class TablePlayer {
public:
    // Keeps a reference, so the client must outlive any sending. What was recorded can still be
    // read after the link has gone.
    explicit TablePlayer(RawClient& client) : client(client) {}

    // The mode decides which of the values matter; the rest stay zero or empty. Joining a friend
    // gives friendUin, joining by numbers gives room and table. These two parameters hide the
    // members of the same name, so the present table is not sent unless it is passed in.
    void sitDown(int16_t zone, TarenZoneProto::E_SIT_MODE mode, uint32_t friendUin = 0, int16_t room = 0,
                 int16_t table = 0, const std::string& password = {}) {
        client.request(SVRCMD_SIT_DOWN,
                       TarenZoneProto::TRequestSitDown{.nAreaID = zone,
                                                       .nRoomID = room,
                                                       .nTableID = table,
                                                       .nMode = mode,
                                                       .sPassword = password,
                                                       .stFriendTableInfo = {.uUin = friendUin}});
    }
    void ready() { client.request(SVRCMD_READY, TarenCommProto::TNumber{}); }
    void standUp() { client.request(SVRCMD_STAND_UP, TarenZoneProto::TRequestStandUp{}); }

    template <class Message>
    void send(const Message& message) {
        // Whether the message is lawful or in turn is not checked, which lets tests send moves
        // that the server must refuse. The envelope takes room, table and seat from the last
        // accepted sit-down.
        const GameBytes bytes = encodeGameMsg(message);
        client.request(SVRCMD_PLAY, TarenPlayProto::TRequestPlay{.nGameCmd = Message::kId,
                                                                 .nRoomID = room,
                                                                 .nTableID = table,
                                                                 .nSeatID = static_cast<int16_t>(seat),
                                                                 .vecGameMsg = {bytes.begin(), bytes.end()}});
    }

    /// Reads one package; table game messages change what the player knows.
    void take(const TarenCommProto::TPackage& package) {
        const kesh::Bytes& body = package.stMsg.vecBody;
        switch (package.stMsg.stHead.iCmd) {
            case SVRCMD_SIT_DOWN: {
                const auto answer = kesh::decode<TarenZoneProto::TResponseSitDown>(body);
                sitDownAnswers.push_back(answer);
                // A refusal is recorded but leaves seat, room and table as they were.
                if (answer.iResultID == SVR_RESULT_OK) {
                    seat = answer.nSeatID;
                    room = answer.nRoomID;
                    table = answer.nTableID;
                }
                return;
            }
            case SVRCMD_ROOM_EVENT:
                return roomEvents.push_back(kesh::decode<TarenPlayProto::TRoomEvent>(body));
            case SVRCMD_GAME_EVENT: {
                const auto event = kesh::decode<TarenPlayProto::TGameEvent>(body);
                const GameBytes bytes(event.vecGameMsg.begin(), event.vecGameMsg.end());
                // Stored before it is followed, so all() also finds the kinds that follow() passes
                // over.
                games.push_back(bytes);
                return follow(bytes);
            }
            default: others.push_back(package);
        }
    }

    /// Whether this player's client has a call or a card to send.
    bool isOnTurn() const {
        if (state == TableState::Auction) return turn == seat;
        if (state != TableState::Play) return false;
        // The declarer plays for the dummy. With declarer 1 and dummy 3, a turn of 3 is seat 1's
        // to act on, and seat 3 has nothing to send during the play.
        const SeatId dummy = getPairPlayer(declarer);
        return turn == dummy ? seat == declarer : turn == seat && seat != dummy;
    }
    /// The cards of the hand on turn that may be played.
    CardList playable() const {
        // When the turn is not this player's own, the hand meant is the dummy's, so the result
        // makes sense for a player for whom isOnTurn() holds.
        const CardList& held = turn == seat ? hand : dummyHand;
        if (trick.empty()) return held;
        const CardSuit led = getCardColor(trick.front());
        CardList following;
        std::ranges::copy_if(held, std::back_inserter(following),
                             [&](CardByte card) { return getCardColor(card) == led; });
        // A hand with no card of the suit led may play anything: with a heart led, a hand of one
        // spade and one club gets both back.
        return following.empty() ? held : following;
    }
    /// A lawful card of the hand on turn that does not follow suit, if it holds one.
    std::optional<CardByte> revoke() const {
        if (trick.empty()) return std::nullopt;
        const CardList& held = turn == seat ? hand : dummyHand;
        // For a hand that is void in the suit led this equals the whole hand, so the loop finds
        // nothing and the result is empty.
        const CardList lawful = playable();
        for (const CardByte card : held) {
            if (std::ranges::find(lawful, card) == lawful.end()) return card;
        }
        return std::nullopt;
    }
    void act() {
        if (state == TableState::Auction) return send(CallRequest{.call = CALL_PASS});
        // The card stays in the hand until its OutCardMsg is taken. Callers check isOnTurn()
        // first, since front() needs a card, and take the answers before acting again, or the same
        // card would be sent twice.
        send(OutCardRequest{.cards = {playable().front()}});
    }

    // Decodes the whole record anew and keeps what fits the type. The record is never cleared, so
    // counts run over every board since the player was made.
    template <class Message>
    std::vector<Message> all() const {
        std::vector<Message> found;
        for (const GameBytes& bytes : games) {
            if (auto message = decodeGameMsg<Message>(bytes)) found.push_back(*message);
        }
        return found;
    }

    RawClient& client;
    SeatId seat = kNoSeat;
    int16_t room = 0;
    int16_t table = 0;

    TableState state = TableState::Idle;
    SeatId turn = kNoSeat;
    SeatId declarer = kNoSeat;
    CardList hand;
    CardList dummyHand;
    CardList trick;  ///< in the order played
    std::vector<CallByte> calls;
    int northSouth = 0;
    int eastWest = 0;
    SeatId north = kNoSeat;
    // Filled at the end of a played board and emptied by the next board's header, so having a
    // value means that the board is over.
    std::optional<TCMD_NOTIFY_MONEY_SCORE> result;

    std::vector<TarenZoneProto::TResponseSitDown> sitDownAnswers;
    std::vector<TarenPlayProto::TRoomEvent> roomEvents;
    std::vector<GameBytes> games;
    std::vector<TarenCommProto::TPackage> others;

private:
    void follow(const GameBytes& bytes) {
        if (const auto board = decodeGameMsg<RoundImpMsg>(bytes)) {
            north = board->north;
            // The tricks, calls and result of the last board stay readable until this header; the
            // cards are replaced by the deal.
            northSouth = eastWest = 0;
            calls.clear();
            result.reset();
        } else if (const auto deal = decodeGameMsg<SendCardsMsg>(bytes)) {
            hand.assign(deal->cards.begin(), deal->cards.end());
            // Places without a known card are dropped, so the size counts real cards. A viewer who
            // is dealt backs ends up with an empty hand.
            std::erase(hand, kNoCard);
            dummyHand.clear();
            trick.clear();
            turn = deal->dealer;
            state = TableState::Auction;
        } else if (const auto call = decodeGameMsg<CallMsg>(bytes)) {
            calls.push_back(call->call);
            turn = getNextSpeakSeatid(call->seat);
        } else if (const auto contract = decodeGameMsg<RoundInfoMsg>(bytes)) {
            declarer = contract->round.declarer;
            turn = contract->round.openingLeader;
            state = TableState::Play;
        } else if (const auto dummy = decodeGameMsg<DummyCardsMsg>(bytes)) {
            // The dummy's own cards are already in hand; a second copy would never shrink, as its
            // plays are taken from hand.
            if (dummy->seat != seat) dummyHand = dummy->cards;
        } else if (const auto card = decodeGameMsg<OutCardMsg>(bytes)) {
            // A defender's or hidden player's card is looked for in dummyHand too, but no card
            // exists twice, so nothing is removed.
            std::erase(card->seat == seat ? hand : dummyHand, card->cards[0]);
            trick.push_back(card->cards[0]);
            // A winner is named with the card that completes the trick, and that card is cleared
            // away with the others.
            if (card->winner != kNoSeat) {
                trick.clear();
                // Partners sit two apart, so an even distance from North means North's side. With
                // north 3, winner 1 gives 2 and counts for North-South, while winner 0 gives 1 and
                // counts for East-West.
                const bool northSouthWon = (card->winner - north + kSeatCount) % 2 == 0;
                ++(northSouthWon ? northSouth : eastWest);
            }
            // After the last card of a board this is OutCardMsg::kBoardOver and not a seat.
            turn = card->nextSeat;
        } else if (const auto end = decodeGameMsg<TCMD_NOTIFY_MONEY_SCORE>(bytes)) {
            result = *end;
            state = TableState::Idle;
        } else if (decodeGameMsg<PassedOutMsg>(bytes) || decodeGameMsg<EscapeMsg>(bytes)) {
            // These boards end without a score, so result stays empty and waiting for it would run
            // into the time limit.
            state = TableState::Idle;
        }
    }
};
