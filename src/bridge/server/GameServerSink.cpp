/*
 * Runs a board as a chain of requests and timers. An accepted request moves the board on, and its
 * announcements are queued, the timer is set for what comes next, and the queue is delivered last.
 * When a turn's timer fires, it encodes a request for the seat to act, so computer moves and
 * time-outs pass through the same decoding and checks as the user's own. After the last card the
 * timer brings the result instead, and the next board waits for the owner to call onGameStart.
 */
#include "bridge/server/GameServerSink.h"

#include <iterator>

#include "bridge/server/CConfigHelper.h"
#include "bridge/server/GsERMJCardDealer.h"
#include "bridge/server/TutorialBoard.h"
#include "rules/ComputerPlayer.h"
#include "rules/messages/Announce.h"
#include "rules/messages/Requests.h"

namespace {

constexpr float kFirstCallSeconds = 6;  // the cards are still being dealt on screen
constexpr float kComputerSeconds = 1;
constexpr float kUserSeconds = 15;
constexpr float kTrickPauseSeconds = 2;
constexpr float kResultSeconds = 2;

// The ids stay below gameOver::kLastUinWithoutDownload, which is 10, so that the result screen can
// take headUrl as the name of one of the app's pictures.
std::vector<GsPlayerInfo> computerProfiles() {
    return {
        {.uin = 1, .name = "Lily", .headUrl = "headicon_1.png", .sex = 2},
        {.uin = 2, .name = "Max", .headUrl = "headicon_2.png", .sex = 1},
        {.uin = 3, .name = "Leo", .headUrl = "headicon_3.png", .sex = 1},
        {.uin = 4, .name = "Ruby", .headUrl = "headicon_4.png", .sex = 2},
        {.uin = 5, .name = "Owen", .headUrl = "headicon_5.png", .sex = 1},
        {.uin = 6, .name = "Nina", .headUrl = "headicon_6.png", .sex = 2},
    };
}

}  // namespace

// Seating

GameServerSink::GameServerSink(IGameServerOwner* owner)
    : m_owner(owner), m_board(isXinShou() ? COMPASS_NORTH : static_cast<Compass>(myrandom(kSeatCount))) {
    // The initializer list has already asked for the zone through m_owner, so m_owner must stay
    // declared ahead of m_board.
    seatPlayer(m_owner->getUser(), kUserSeat);
    createPlayer();
}

GameServerSink::~GameServerSink() {
    // The timer's action holds a bare pointer to this server and must not run once it is gone.
    clearTimer();
    m_outbox->clear();
}

void GameServerSink::seatPlayer(GsPlayerInfo player, SeatId seat) {
    player.seat = seat;
    m_players[seat] = std::move(player);
    m_owner->onPlayerSeated(m_players[seat]);
}

void GameServerSink::createPlayer() {
    std::vector<GsPlayerInfo> profiles = computerProfiles();
    MJUtil::shulffCards(profiles, 0, mrandom);
    // Seats 1 to 3 take entries 0 to 2 of the shuffled list, so each has a profile of its own and
    // three of the six are left over.
    for (SeatId seat = 1; seat < kSeatCount; ++seat) seatPlayer(profiles[seat - 1], seat);
}

// The deal

void GameServerSink::onGameStart() {
    if (!m_owner) return;
    resetGame();
    sendPoker();
}

void GameServerSink::resetGame() {
    // A timer or a message left from a dropped board would otherwise reach into the new one.
    clearTimer();
    m_outbox->clear();
    m_board.reset();
    GsERMJCardDealer::instance().resetCardDealer();
}

void GameServerSink::sendPoker() {
    resetUserCards();
    Deal hands;
    for (const SeatId seat : kSeats) hands[seat] = getCards(seat);
    m_board.deal(hands);

    post(announceBoard(m_board));
    post(announceDeal(m_board, kUserSeat));
    // The timer is set ahead of the delivery, because the owner may send a request or destroy the
    // server while it receives the messages.
    awaitCall(kFirstCallSeconds);
    deliver();
}

CardList GameServerSink::getCards(SeatId seat) const {
    CConfigHelper& preset = *CConfigHelper::Get();
    // The file is read again for each hand, so an edited one takes effect at the next deal without
    // a restart.
    preset.onUpdateConfig();
    // The tutorial is asked about first, so a preset file cannot change its hands.
    if (isXinShou()) return {std::begin(tutorial::kHands[seat]), std::end(tutorial::kHands[seat])};
    if (preset.isEffect()) return preset.getPresetHand(seat);
    return GsERMJCardDealer::instance().getCards(kHandSize);
}

// Requests

void GameServerSink::onGameMessage(int id, SeatId seat, GameBytesView bytes) {
    switch (id) {
        case CMD_REQ_CALL: return onJiaoPai(bytes, seat);
        case CMD_REQ_OUT_CARD: return onPlayerCall(bytes, seat);
    }
}

void GameServerSink::onJiaoPai(GameBytesView bytes, SeatId seat) {
    const auto request = decodeGameMsg<CallRequest>(bytes);
    if (!request || !m_board.call(seat, request->call, request->extra)) return;
    // Only an accepted call gets here, so a refused one neither stops nor restarts the clock of
    // the seat to act.
    clearTimer();

    switch (m_board.state()) {
        // A board that is idle again after a call was passed out. No timer is set, so nothing more
        // happens until the next onGameStart.
        case TableState::Idle:
            post(PassedOutMsg{});
            GsERMJCardDealer::instance().resetCardDealer();
            break;
        case TableState::Auction:
            post(announceLastCall(m_board));
            awaitCall(kComputerSeconds);
            break;
        case TableState::Play:
            post(announceLastCall(m_board));
            post(announceContract(m_board));
            // The user plays both hands of a declaring side, even as the dummy.
            if (onSameSide(kUserSeat, m_board.declarer())) m_board.letPartnerPlay(getPairPlayer(kUserSeat));
            awaitCard(0);
            break;
    }
    deliver();
}

void GameServerSink::onPlayerCall(GameBytesView bytes, SeatId seat) {
    const auto request = decodeGameMsg<OutCardRequest>(bytes);
    if (!request || !m_board.play(seat, request->cards[0])) return;
    clearTimer();

    // The board has already taken the card, so the size is 1 after a lead and 0 once the card has
    // completed the trick. Over the four cards of the first trick it reads 1, 2, 3, 0.
    const std::size_t cardsInTrick = m_board.data().getCurrentTrick().size();
    const bool wasOpeningLead = m_board.data().getRound() == 1 && cardsInTrick == 1;
    if (wasOpeningLead) post(announceDummy(m_board, kUserSeat));
    post(announceLastCard(m_board));
    if (m_board.isPlayedOut()) {
        setAiTimer(kResultSeconds, &GameServerSink::onGameOver);
    } else {
        awaitCard(cardsInTrick == 0 ? kTrickPauseSeconds : 0);
    }
    deliver();
}

// The clock. The tutorial waits for the user as long as it takes.

void GameServerSink::awaitCall(float computerSeconds) {
    if (isAi(m_board.seatToAct())) {
        setAiTimer(computerSeconds, &GameServerSink::onAiJiaoPai);
    } else if (!isXinShou()) {
        setAiTimer(kUserSeconds, &GameServerSink::onUserJiaoPaiOutTime);
    }
}

// After a completed trick the pause is 2, so a computer player acts after 2 + 1 = 3 seconds and
// the user has 2 + 15 = 17. In the last trick only the pause remains, and the user's timer is then
// set even in the tutorial.
void GameServerSink::awaitCard(float pause) {
    // The last trick leaves nothing to think about, so it plays itself.
    const bool lastTrick = m_board.data().getRound() == kTricksPerBoard;
    if (isAi(m_board.seatToAct())) {
        setAiTimer(pause + (lastTrick ? 0 : kComputerSeconds), &GameServerSink::onAiOut);
    } else if (lastTrick || !isXinShou()) {
        setAiTimer(pause + (lastTrick ? 0 : kUserSeconds), &GameServerSink::onUserOutTime);
    }
}

void GameServerSink::setAiTimer(float seconds, TimerTarget target) {
    m_timer->start(seconds, std::bind_front(target, this));
}

void GameServerSink::onAiJiaoPai() {
    // In the tutorial the computer players pass whatever the preset file says.
    const bool silent = isXinShou() || CConfigHelper::Get()->isRobertCall();
    actForSeat(CallRequest{.call = silent ? CALL_PASS : chooseCall(m_board)});
}

void GameServerSink::onAiOut() {
    const bool scripted =
        isXinShou() && m_board.data().getRound() == 1 && m_board.seatOnTurn() == tutorial::kOpeningLeader;
    actForSeat(OutCardRequest{.cards = {scripted ? tutorial::kOpeningLead : chooseCard(m_board)}});
}

void GameServerSink::onUserJiaoPaiOutTime() {
    actForSeat(CallRequest{.call = CALL_PASS});
}

void GameServerSink::onUserOutTime() {
    actForSeat(OutCardRequest{.cards = {chooseCardOnTimeOut(m_board)}, .flag = OutCardRequest::kTimedOut});
}

void GameServerSink::onGameOver() {
    post(announceResult(m_board));
    // The board is finished before the result goes out, since the owner may start the next board
    // from within that delivery.
    m_board.finish();
    deliver();
}

// Delivery

void GameServerSink::deliver() {
    // A request made during a delivery goes on with the same queue, which keeps the messages in order.
    // The queue outlives the server, whose destructor empties it and so ends this loop.
    const auto outbox = m_outbox;
    while (!outbox->empty()) {
        // The message leaves the queue before the owner sees it. Otherwise a nested delivery would
        // send it again, and the destructor's clearing of the queue would free bytes still in use.
        const GameBytes message = std::move(outbox->front());
        outbox->pop_front();
        m_owner->onServerMessage(message);
    }
}
