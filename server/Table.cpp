#include "server/Table.h"

#include <algorithm>

#include "net/proto/ContestProto.h"
#include "net/proto/PlayProto.h"
#include "rules/ComputerPlayer.h"
#include "rules/messages/Announce.h"
#include "rules/messages/OnlineMessages.h"
#include "rules/messages/Requests.h"

namespace practice {
namespace {

using namespace TarenCommProto;
using namespace TarenZoneProto;
using namespace TarenPlayProto;

constexpr uint32_t kComputerUins[] = {1, 2, 3, 4, 5, 6};

/// However far the clock jumps, one step runs no more than this many timers.
constexpr int kMostTimersPerStep = 10'000;

kesh::Bytes bytesOf(const GameBytes& message) {
    return {message.begin(), message.end()};
}

/// The cards on the table in the trick being played, by seat.
OpenTrick openTrick(const Board& board) {
    OpenTrick open;
    if (board.state() != TableState::Play) return open;
    for (const PlayEntry& entry : board.data().getCurrentTrick()) open.cards[entry.seat] = entry.card;
    return open;
}

/// Whether the dummy's hand lies open: from the opening lead on.
bool isDummyShown(const Board& board) {
    return board.state() == TableState::Play &&
           (board.data().getRound() > 1 || !board.data().getCurrentTrick().empty());
}

std::vector<tagTRICKINFO> finishedTricks(const Board& board) {
    std::vector<tagTRICKINFO> tricks;
    if (board.state() != TableState::Play) return tricks;
    for (int number = 1; number < board.data().getRound(); ++number) {
        const Trick trick = board.data().getCallPocker(number);
        tagTRICKINFO info{.leader = trick.front().seat,
                          .winner = winnerOf(trick, board.data().getTrumps()).seat};
        for (const PlayEntry& entry : trick) info.cards[entry.seat] = entry.card;
        tricks.push_back(info);
    }
    return tricks;
}

}  // namespace

Table::Table(TableHost& host, Place place, std::string password, const RandomSource& random, Millis now)
    : m_host(host),
      m_place(place),
      m_password(std::move(password)),
      m_random(random),
      m_deck(random),
      m_board(static_cast<Compass>(random(kSeatCount))),
      m_now(now) {}

// Who is where

std::optional<SeatId> Table::seatOf(uint32_t uin) const {
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind != SeatKind::Empty && m_seats[seat].uin == uin) return seat;
    }
    return std::nullopt;
}

bool Table::isViewer(uint32_t uin) const {
    return std::ranges::any_of(m_viewers, [&](const Viewer& viewer) { return viewer.uin == uin; });
}

bool Table::hasPerson() const {
    return std::ranges::any_of(m_seats, [](const Seat& seat) { return seat.kind == SeatKind::Person; });
}

bool Table::hasResident() const {
    return std::ranges::any_of(m_seats, [](const Seat& seat) { return seat.kind == SeatKind::Resident; });
}

std::optional<SeatId> Table::seatForNewcomer() const {
    // A contest round is for those whom it seated; anyone else may only watch.
    if (m_contest) return std::nullopt;
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind == SeatKind::Empty) return seat;
    }
    if (isRunning()) return std::nullopt;
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind == SeatKind::Computer) return seat;
    }
    return std::nullopt;
}

GameState::TUserGameState Table::whereIs(uint32_t uin) const {
    GameState::TUserGameState where{
        .iZoneID = m_place.zone, .iRoomID = m_place.room, .iTableID = m_place.table};
    if (seatOf(uin) && m_contest) {
        where.eGameState = GameState::GAME_STATE_CONTEST_PLAYING;
    } else if (seatOf(uin)) {
        where.eGameState = isRunning() ? GameState::GAME_STATE_PLAYING : GameState::GAME_STATE_WAITING;
    } else if (isViewer(uin)) {
        where.eGameState = GameState::GAME_STATE_WATCHING;
    } else {
        return {};
    }
    return where;
}

bool Table::isComputerPlayed(SeatId seat) const {
    return m_seats[seat].kind != SeatKind::Person || m_seats[seat].autoPlay;
}

E_PLAYER_STATUS Table::statusOf(const Seat& seat) const {
    if (!seat.present) return PLAYER_STATUS_OFFLINE;
    if (isRunning()) return PLAYER_STATUS_PLAYING;
    return seat.ready ? PLAYER_STATUS_READY : PLAYER_STATUS_SEATED;
}

TPlayerInfo Table::recordOf(SeatId seat) const {
    TPlayerInfo record = m_host.profile(m_seats[seat].uin);
    record.nSeatID = seat;
    record.ePlayerStatus = statusOf(m_seats[seat]);
    return record;
}

TPlayerInfo Table::viewerRecord(const Viewer& viewer) const {
    TPlayerInfo record = m_host.profile(viewer.uin);
    record.nSeatID = viewer.seat;
    record.ePlayerStatus = PLAYER_STATUS_SEATED;
    return record;
}

std::vector<uint32_t> Table::everyone() const {
    std::vector<uint32_t> uins;
    for (const Seat& seat : m_seats) {
        if (seat.kind == SeatKind::Person) uins.push_back(seat.uin);
    }
    for (const Viewer& viewer : m_viewers) uins.push_back(viewer.uin);
    return uins;
}

// Telling the table

void Table::sendGame(uint32_t uin, const GameBytes& bytes) {
    m_host.send(uin, Answer{SVRCMD_GAME_EVENT, kesh::encode(TGameEvent{.vecGameMsg = bytesOf(bytes)})});
}

template <class Message>
void Table::tellAll(const Message& message) {
    const GameBytes bytes = encodeGameMsg(message);
    for (const uint32_t uin : everyone()) sendGame(uin, bytes);
}

void Table::tellRoom(E_ROOM_EVENT type, int seat, const kesh::Bytes& payload, uint32_t except) {
    const TRoomEvent event{.nEventType = type, .nSeatID = static_cast<int16_t>(seat), .vecPayload = payload};
    for (const uint32_t uin : everyone()) {
        if (uin != except) m_host.send(uin, Answer{SVRCMD_ROOM_EVENT, kesh::encode(event)});
    }
}

void Table::announceSeated(SeatId seat, uint32_t except) {
    tellRoom(ROOM_EVENT_JOINED, seat, kesh::encode(TNotifyPlayerAdd{.stPlayerInfo = recordOf(seat)}), except);
}

void Table::announceLeft(int seat, uint32_t uin) {
    const TNotifySeat notice{.nSeatID = static_cast<int16_t>(seat), .tUserID = m_host.profile(uin).tUserID};
    tellRoom(ROOM_EVENT_LEFT, seat, kesh::encode(notice), uin);
}

void Table::announceReady(SeatId seat, uint32_t except) {
    const TNotifySeat notice{.nSeatID = static_cast<int16_t>(seat),
                             .tUserID = m_host.profile(m_seats[seat].uin).tUserID};
    tellRoom(ROOM_EVENT_READY, seat, kesh::encode(notice), except);
}

// Coming and going

void Table::seatPerson(uint32_t uin, SeatId seat) {
    Seat& place = m_seats.at(seat);
    if (place.kind == SeatKind::Computer) {
        const uint32_t computer = place.uin;
        place = {};
        announceLeft(seat, computer);
    }
    // Where nobody presses 开始 (friends' tables, contests, the residents' own), whoever sits there is ready.
    place = {.kind = SeatKind::Person, .uin = uin, .ready = !peoplePress()};
    // A contest seats its players all at once, and each hears of the others in the sit-down answer.
    if (m_contest) return;
    announceSeated(seat, uin);
    // The game shows a ready mark only from the ready event, not from the record of one who sits down.
    if (place.ready) announceReady(seat, uin);
    if (!m_fillDue && hasEmptySeat()) {
        m_fillDue = m_now + (isFriendZone(m_place.zone) ? kFriendFillDelay : kFillDelay);
    }
    startWhenReady();
    watchReadiness();
}

void Table::seatResident(uint32_t uin) {
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind != SeatKind::Empty) continue;
        m_seats[seat] = {.kind = SeatKind::Resident, .uin = uin, .ready = true};
        announceSeated(seat, uin);
        return announceReady(seat, uin);
    }
}

void Table::playOnItsOwn() {
    m_playsOnItsOwn = true;
    fillWithComputers();
}

void Table::playContest(int contestId, bool repeats) {
    m_contest = ContestRound{.contestId = contestId, .repeats = repeats};
    // North sits in seat 0, and the round starts at board 1.
    m_board = Board(COMPASS_NORTH, 1);
}

void Table::startContest() {
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind == SeatKind::Empty)
            m_seats[seat] = {.kind = SeatKind::Computer, .uin = freeComputerUin(), .ready = true};
    }
    m_dealDue = m_now + kContestFirstDeal;
}

void Table::fillWithComputers() {
    m_fillDue.reset();
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind == SeatKind::Empty) seatComputer(seat);
    }
    startWhenReady();
}

uint32_t Table::freeComputerUin() const {
    std::vector<uint32_t> free;
    for (const uint32_t uin : kComputerUins) {
        if (!seatOf(uin)) free.push_back(uin);
    }
    return free.at(m_random(static_cast<int>(free.size())));
}

void Table::seatComputer(SeatId seat) {
    m_seats[seat] = {.kind = SeatKind::Computer, .uin = freeComputerUin(), .ready = true};
    announceSeated(seat, 0);
    // In a board the record says that it plays; between boards it is ready at once.
    if (!isRunning()) announceReady(seat, 0);
}

void Table::addViewer(uint32_t uin, uint32_t watched) {
    const Viewer& viewer =
        m_viewers.emplace_back(Viewer{.uin = uin, .seat = m_nextViewerSeat++, .watched = watched});
    tellRoom(ROOM_EVENT_JOINED, viewer.seat,
             kesh::encode(TNotifyPlayerAdd{.stPlayerInfo = viewerRecord(viewer)}), uin);
}

void Table::leave(uint32_t uin) {
    const auto viewer = std::ranges::find(m_viewers, uin, &Viewer::uin);
    if (viewer != m_viewers.end()) {
        const int seat = viewer->seat;
        m_viewers.erase(viewer);
        return announceLeft(seat, uin);
    }
    const std::optional<SeatId> seat = seatOf(uin);
    if (!seat || m_seats[*seat].kind != SeatKind::Person) return;
    const bool endsRound = m_contest && !m_contest->over;
    if (endsRound) {
        // The round cannot go on without one of its players: it ends for all, with what was played.
        m_contest->over = m_contest->endedEarly = true;
        m_contest->leaver = uin;
        m_board.reset();
        m_turnDue.reset();
        m_dealDue.reset();
    }
    if (isRunning()) return escape(*seat);
    m_seats[*seat] = {};
    announceLeft(*seat, uin);
    if (endsRound) endRoundForViewers();
    fillLater();
    watchReadiness();
}

bool Table::hasEmptySeat() const {
    return std::ranges::any_of(m_seats, [](const Seat& seat) { return seat.kind == SeatKind::Empty; });
}

void Table::linkLost(uint32_t uin) {
    const std::optional<SeatId> seat = seatOf(uin);
    if (!seat || (!isRunning() && !m_contest)) return leave(uin);
    Seat& place = m_seats[*seat];
    if (place.kind != SeatKind::Person) return;
    place.present = false;
    tellRoom(ROOM_EVENT_OFFLINE, *seat,
             kesh::encode(
                 TNotifySeat{.nSeatID = static_cast<int16_t>(*seat), .tUserID = m_host.profile(uin).tUserID}),
             uin);
    if (!place.autoPlay) switchAutoPlay(*seat, true);
}

void Table::comeBack(uint32_t uin) {
    const std::optional<SeatId> seat = seatOf(uin);
    if (!seat || m_seats[*seat].kind != SeatKind::Person) return;
    m_seats[*seat].present = true;
    if (m_seats[*seat].autoPlay && (isRunning() || m_contest)) switchAutoPlay(*seat, false);
    announceSeated(*seat, uin);
}

TResponseSitDown Table::sitDownAnswer(uint32_t uin, E_SIT_MODE mode) const {
    TResponseSitDown answer{.iResultID = SVR_RESULT_OK,
                            .nAreaID = static_cast<int16_t>(m_place.zone),
                            .nRoomID = static_cast<int16_t>(m_place.room),
                            .nTableID = static_cast<int16_t>(m_place.table),
                            .nMode = mode,
                            .sPassword = m_password};
    if (const std::optional<SeatId> seat = seatOf(uin)) answer.nSeatID = static_cast<int16_t>(*seat);
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].kind != SeatKind::Empty) answer.vecPlayerInfos.push_back(recordOf(seat));
    }
    for (const Viewer& viewer : m_viewers) {
        if (viewer.uin == uin) answer.nSeatID = static_cast<int16_t>(viewer.seat);
        answer.vecViewerInfos.push_back(viewerRecord(viewer));
    }
    return answer;
}

void Table::sendState(uint32_t uin) {
    const auto viewer = std::ranges::find(m_viewers, uin, &Viewer::uin);
    if (viewer != m_viewers.end()) {
        if (std::exchange(viewer->stateSent, true)) return;
        return sendWatcher(*viewer);
    }
    const std::optional<SeatId> seat = seatOf(uin);
    if (seat && isRunning()) sendReplay(uin, *seat);
}

void Table::sendReplay(uint32_t uin, SeatId seat) {
    ReplayMsg replay{.state = m_board.state(),
                     .cards = m_board.hand(seat).getHandPoker(),
                     .trick = openTrick(m_board),
                     .seatOnTurn = m_board.seatOnTurn(),
                     .contestBoardNumber = contestBoardNumber()};
    for (const SeatId each : kSeats) replay.handSizes[each] = m_board.hand(each).getHandCardCount();
    sendGame(uin, encodeGameMsg(replay));

    sendGame(uin, encodeGameMsg(history()));

    if (isDummyShown(m_board)) sendGame(uin, encodeGameMsg(announceDummy(m_board, kNoSeat)));
    sendAutoPlayMarks(uin);
}

void Table::sendAutoPlayMarks(uint32_t uin) {
    for (const SeatId seat : kSeats) {
        if (m_seats[seat].autoPlay)
            sendGame(uin, encodeGameMsg(TrusteeMsg{.seat = seat, .state = TrusteeMsg::kOn}));
    }
}

HistoryMsg Table::history() const {
    HistoryMsg history{.state = m_board.state(),
                       .tricks = finishedTricks(m_board),
                       .round = announceContract(m_board).round,
                       .northSouthTricks = m_board.data().getTricksWon(COMPASS_NORTH),
                       .eastWestTricks = m_board.data().getTricksWon(COMPASS_EAST),
                       .north = m_board.data().getNorthUserid()};
    for (const CallEntry& entry : m_board.data().getCalls()) history.calls.push_back(entry.call);
    return history;
}

std::optional<SeatId> Table::watchedSeat(const Viewer& viewer) const {
    return viewer.watched != 0 ? seatOf(viewer.watched) : std::nullopt;
}

void Table::sendWatcher(const Viewer& viewer) {
    WatcherMsg watcher{.state = m_board.state(),
                       .seatOnTurn = isRunning() ? m_board.seatOnTurn() : kNoSeat,
                       .contestBoardNumber = contestBoardNumber()};
    if (m_turnDue && *m_turnDue > m_now) {
        watcher.secondsLeft = static_cast<int>((*m_turnDue - m_now + Millis{999}) / Millis{1000});
    }
    if (isDummyShown(m_board)) watcher.dummy = m_board.dummy();
    const std::optional<SeatId> watched = watchedSeat(viewer);
    if (isRunning()) {
        for (const SeatId seat : kSeats) {
            const CardList& held = m_board.hand(seat).getHandPoker();
            // A viewer sees the hand of the friend they follow, the dummy, and the backs of the others.
            const bool isOpen = seat == watcher.dummy || seat == watched;
            watcher.hands[seat] = isOpen ? held : CardList(held.size(), kNoCard);
        }
    }
    watcher.trick = openTrick(m_board);
    sendGame(viewer.uin, encodeGameMsg(watcher));
    if (!isRunning()) return;

    // The cards alone do not bring a board back: the header, the calls and the contract come after them.
    sendGame(viewer.uin, encodeGameMsg(history()));
    sendAutoPlayMarks(viewer.uin);
}

void Table::endRoundForViewers() {
    const TarenContestProto::TNotifyContestEnd end{
        .iUnused0 = m_contest->boardsDone,
        .iUnused1 = m_contest->endedEarly ? TarenContestProto::RECORD_KIND_ENDED_EARLY
                                          : TarenContestProto::RECORD_KIND_FINISHED};
    for (const Viewer& viewer : std::exchange(m_viewers, {})) {
        m_host.send(
            viewer.uin,
            Answer{.command = SVRCMD_GAME_END_NOTIFY, .body = kesh::encode(end), .type = MSG_TYPE_NOTIFY});
        announceLeft(viewer.seat, viewer.uin);
    }
}

// Requests

bool Table::ready(uint32_t uin) {
    const std::optional<SeatId> seat = seatOf(uin);
    if (!seat || m_seats[*seat].kind != SeatKind::Person || isRunning()) return false;
    m_seats[*seat].ready = true;
    announceReady(*seat, uin);
    startWhenReady();
    watchReadiness();
    return true;
}

void Table::request(uint32_t uin, GameBytesView message) {
    if (message.empty()) return;
    if (message[0] == CMD_REQ_INFO) {
        if (decodeGameMsg<InfoRequest>(message)) sendState(uin);
        return;
    }
    const std::optional<SeatId> seat = seatOf(uin);
    if (!seat || m_seats[*seat].kind != SeatKind::Person) return;
    switch (message[0]) {
        case CMD_REQ_CALL:
            if (const auto call = decodeGameMsg<CallRequest>(message); call && !m_seats[*seat].autoPlay) {
                this->call(*seat, call->call, call->extra);
            }
            return;
        case CMD_REQ_OUT_CARD:
            if (const auto card = decodeGameMsg<OutCardRequest>(message); card && !m_seats[*seat].autoPlay) {
                play(*seat, card->cards[0]);
            }
            return;
        case CMD_REQ_TRUSTEE:
            if (const auto trustee = decodeGameMsg<TrusteeRequest>(message); trustee && isRunning()) {
                const bool on = trustee->flag == TrusteeMsg::kOn;
                if (on != m_seats[*seat].autoPlay) switchAutoPlay(*seat, on);
            }
            return;
        default: return;
    }
}

void Table::talk(uint32_t uin, const std::string& text, const std::string& voice) {
    const TNotifyTalkOnTable line{.lSpeakerUin = uin, .sText = text, .sVoiceName = voice};
    for (const uint32_t listener : everyone()) {
        m_host.send(
            listener,
            Answer{.command = SVRCMD_TALK_ON_TABLE, .body = kesh::encode(line), .type = MSG_TYPE_NOTIFY});
    }
}

// The board

void Table::startWhenReady() {
    // A contest table keeps its own time from board to board.
    if (isRunning() || m_dealDue || m_contest) return;
    // The deal waits for the next step, so that a sit-down or ready answer goes out before it.
    if (canDeal()) m_dealDue = m_now;
}

bool Table::canDeal() const {
    // A contest board is dealt for whoever is away too: the table plays for them.
    if (m_contest) {
        return !m_contest->over &&
               std::ranges::none_of(m_seats, [](const Seat& seat) { return seat.kind == SeatKind::Empty; });
    }
    // Computer players are ready at once, also where they only finish the seat of one who left a board; a
    // table deals for them only when it plays on its own. A waiting resident's table waits for a person.
    return keepsPlaying() && std::ranges::all_of(m_seats, [](const Seat& seat) {
               return seat.kind != SeatKind::Empty && seat.ready && seat.present;
           });
}

int Table::contestBoardNumber() const {
    if (!m_contest) return 0;
    return m_contest->boardsDone + (isRunning() ? 1 : 0);
}

Deal Table::quietDeal() {
    // Flat hands of few points: no suit longer than four, no hand above eleven points. About one shuffle in
    // a thousand gives one; should none come, the last is dealt, and the computer players pass all the same.
    Deal hands;
    for (int tries = 0; tries < 20'000; ++tries) {
        m_deck.resetCardDealer();
        for (const SeatId seat : kSeats) hands[seat] = m_deck.getCards(kHandSize);
        const bool quiet = std::ranges::all_of(hands, [](const CardList& hand) {
            int points = 0;
            for (const CardByte card : hand) points += honourPointsOf(card);
            return points <= 11 && std::ranges::all_of(kSuits, [&](CardSuit suit) {
                       return std::ranges::count_if(
                                  hand, [&](CardByte card) { return getCardColor(card) == suit; }) <= 4;
                   });
        });
        if (quiet) break;
    }
    return hands;
}

void Table::deal() {
    if (isRunning() || !canDeal()) return;
    Deal hands;
    if (m_contest && contestBoardNumber() + 1 == kQuietBoard) {
        hands = quietDeal();
    } else {
        m_deck.resetCardDealer();
        for (const SeatId seat : kSeats) hands[seat] = m_deck.getCards(kHandSize);
    }
    m_board.deal(hands);
    watchReadiness();

    tellAll(announceBoard(m_board));
    for (const SeatId seat : kSeats) {
        // At a contest table the table goes on playing for a person who is away.
        m_seats[seat].autoPlay =
            m_contest && m_seats[seat].kind == SeatKind::Person && !m_seats[seat].present;
        if (m_seats[seat].kind == SeatKind::Person)
            sendGame(m_seats[seat].uin, encodeGameMsg(announceDeal(m_board, seat)));
    }
    // A viewer is dealt the hand of the friend they follow, as that friend is; anyone else only the backs.
    const GameBytes backs = encodeGameMsg(SendCardsMsg{.dealer = m_board.data().getFirstSendPocker()});
    for (const Viewer& viewer : m_viewers) {
        const std::optional<SeatId> watched = watchedSeat(viewer);
        sendGame(viewer.uin, watched ? encodeGameMsg(announceDeal(m_board, *watched)) : backs);
    }
    awaitTurn(Millis{0}, kFirstCallDelay);
}

void Table::call(SeatId seat, CallByte call, uint8_t extra) {
    if (!m_board.call(seat, call, extra)) return;
    switch (m_board.state()) {
        case TableState::Idle: tellAll(PassedOutMsg{}); return afterBoard();
        case TableState::Auction: tellAll(announceLastCall(m_board)); return awaitTurn(Millis{0});
        case TableState::Play:
            tellAll(announceLastCall(m_board));
            tellAll(announceContract(m_board));
            // The declarer plays the dummy's cards.
            m_board.letPartnerPlay(m_board.dummy());
            return awaitTurn(Millis{0});
    }
}

void Table::play(SeatId seat, CardByte card) {
    if (!m_board.play(seat, card)) return;
    const std::size_t cardsInTrick = m_board.data().getCurrentTrick().size();
    if (m_board.data().getRound() == 1 && cardsInTrick == 1) tellAll(announceDummy(m_board, kNoSeat));
    tellAll(announceLastCard(m_board));
    if (m_board.isPlayedOut()) {
        m_turnDue = m_now + kResultDelay;
    } else {
        awaitTurn(cardsInTrick == 0 ? kTrickPause : Millis{0});
    }
}

void Table::switchAutoPlay(SeatId seat, bool on) {
    m_seats[seat].autoPlay = on;
    tellAll(TrusteeMsg{.seat = seat, .state = on ? TrusteeMsg::kOn : 0});
    if (isRunning() && m_board.seatToAct() == seat) awaitTurn(Millis{0});
}

void Table::awaitTurn(Millis pause, Millis computerDelay) {
    // Nobody has a choice in the last trick, so it plays itself.
    const bool lastTrick =
        m_board.state() == TableState::Play && m_board.data().getRound() == kTricksPerBoard;
    if (lastTrick) {
        m_turnDue = m_now + pause;
    } else {
        m_turnDue = m_now + pause + (isComputerPlayed(m_board.seatToAct()) ? computerDelay : kTurnLimit);
    }
}

void Table::onTurnDue() {
    if (m_board.state() == TableState::Play && m_board.isPlayedOut()) return finishBoard();
    if (!isRunning()) return;
    const SeatId acting = m_board.seatToAct();
    const bool lastTrick =
        m_board.state() == TableState::Play && m_board.data().getRound() == kTricksPerBoard;
    const bool isPerson = m_seats[acting].kind == SeatKind::Person;
    // A person whose time ran out is played for until they take over again.
    if (isPerson && !m_seats[acting].autoPlay && !lastTrick) switchAutoPlay(acting, true);
    if (m_board.state() == TableState::Auction) {
        const bool quiet = m_contest && contestBoardNumber() == kQuietBoard;
        call(acting, isPerson || quiet ? CALL_PASS : chooseCall(m_board), 0);
    } else {
        play(acting, isPerson ? chooseCardOnTimeOut(m_board) : chooseCard(m_board));
    }
}

void Table::finishBoard() {
    const TCMD_NOTIFY_MONEY_SCORE result = announceResult(m_board);
    tellAll(result);
    for (const SeatId seat : kSeats) {
        // A contest round's boards count for the contest's figures, when the round ends.
        if (m_contest) m_contest->totals[seat] += result.adjustedScores[seat];
        if (m_seats[seat].kind != SeatKind::Person || m_contest) continue;
        const int points = result.adjustedScores[seat];
        m_host.record(m_seats[seat].uin,
                      points > 0   ? Outcome::Win
                      : points < 0 ? Outcome::Loss
                                   : Outcome::Draw,
                      points);
    }
    m_board.finish();
    afterBoard();
}

void Table::afterBoard() {
    m_turnDue.reset();
    if (m_contest) return afterContestBoard();
    // Those whose link went during the board leave with it.
    for (const SeatId seat : kSeats) {
        Seat& place = m_seats[seat];
        if (place.kind != SeatKind::Person || place.present) continue;
        const uint32_t uin = place.uin;
        place = {};
        announceLeft(seat, uin);
    }
    // The game takes everyone for unready after a board; those who do not press are ready again shortly.
    for (Seat& place : m_seats) place.ready = false;
    m_readyAgainDue = m_now + kReadyAgainDelay;
    for (const SeatId seat : kSeats) {
        Seat& place = m_seats[seat];
        if (place.kind != SeatKind::Person) continue;
        place.autoPlay = false;
        // Their points and counts have changed: everyone hears of it, they themselves too.
        announceSeated(seat, 0);
    }
    fillLater();
    if (!peoplePress()) m_dealDue = m_now + kNextBoardDelay;
    watchReadiness();
}

void Table::afterContestBoard() {
    ContestRound& round = *m_contest;
    ++round.boardsDone;
    for (const SeatId seat : kSeats) {
        Seat& place = m_seats[seat];
        if (place.kind == SeatKind::Person && place.present) place.autoPlay = false;
    }
    if (round.boardsDone < kContestBoards) {
        m_dealDue = m_now + kNextBoardDelay;
        return;
    }
    // Nobody watches a round past its end: a new round is a new contest table for whoever looks on.
    endRoundForViewers();
    if (round.repeats) {
        round = ContestRound{.contestId = round.contestId, .repeats = true};
        m_dealDue = m_now + kNextBoardDelay;
    } else {
        // The server hears of it at its next look, and ends the round for everyone seated.
        round.over = true;
    }
}

void Table::escape(SeatId seat) {
    const uint32_t uin = m_seats[seat].uin;
    const bool wasDummy = m_board.state() == TableState::Play && seat == m_board.dummy();
    m_host.record(uin, Outcome::Escape, -kEscapePenalty);
    m_seats[seat] = {};
    announceLeft(seat, uin);
    tellAll(EscapeMsg{.seat = seat, .points = kEscapeCompensation});
    seatComputer(seat);
    // The declarer plays the dummy's cards anyway; any other seat's leaving ends the board.
    if (wasDummy) return;
    for (const Seat& place : m_seats) {
        if (place.kind == SeatKind::Person) m_host.record(place.uin, Outcome::None, kEscapeCompensation);
    }
    m_board.reset();
    afterBoard();
}

// Seats that wait

bool Table::peoplePress() const {
    return !isFriendZone(m_place.zone) && !m_contest && !m_playsOnItsOwn;
}

void Table::fillLater() {
    if (keepsPlaying() && hasEmptySeat() && !m_fillDue && !m_contest) m_fillDue = m_now + kFillDelay;
}

void Table::readyAgain() {
    if (isRunning() || m_contest) return;
    for (const SeatId seat : kSeats) {
        Seat& place = m_seats[seat];
        if (place.kind == SeatKind::Empty || place.ready) continue;
        if (place.kind == SeatKind::Person && peoplePress()) continue;
        place.ready = true;
        announceReady(seat, place.kind == SeatKind::Person ? place.uin : 0);
    }
    startWhenReady();
    watchReadiness();
}

void Table::watchReadiness() {
    // Only a person kept waiting counts: a computer player or a resident waits for nobody.
    const bool someoneWaits = std::ranges::any_of(m_seats, [](const Seat& seat) {
        return seat.kind == SeatKind::Person && seat.ready && seat.present;
    });
    for (const SeatId seat : kSeats) {
        const Seat& place = m_seats[seat];
        const bool keepsWaiting =
            peoplePress() && !isRunning() && someoneWaits && place.kind == SeatKind::Person && !place.ready;
        if (!keepsWaiting) {
            m_readyBy[seat].reset();
        } else if (!m_readyBy[seat]) {
            m_readyBy[seat] = m_now + kReadyLimit;
        }
    }
}

void Table::removeUnready(SeatId seat) {
    const uint32_t uin = m_seats[seat].uin;
    // Everyone at the table hears it, the one removed too, whose game says why.
    const TNotifyPlayerRemoved notice{.nSeatID = static_cast<int16_t>(seat),
                                      .tUserID = m_host.profile(uin).tUserID,
                                      .iReason = kRemovedNotReady};
    tellRoom(ROOM_EVENT_REMOVED, seat, kesh::encode(notice), 0);
    m_seats[seat] = {};
    fillLater();
    watchReadiness();
}

void Table::step(Millis now) {
    for (int fired = 0; fired < kMostTimersPerStep; ++fired) {
        std::optional<Millis>* next = nullptr;
        const auto consider = [&](std::optional<Millis>& due) {
            if (due && *due <= now && (!next || *due < **next)) next = &due;
        };
        for (std::optional<Millis>* due : {&m_fillDue, &m_dealDue, &m_turnDue, &m_readyAgainDue})
            consider(*due);
        for (std::optional<Millis>& due : m_readyBy) consider(due);
        if (!next) break;
        m_now = **next;
        next->reset();
        if (next == &m_fillDue) fillWithComputers();
        if (next == &m_dealDue) deal();
        if (next == &m_turnDue) onTurnDue();
        if (next == &m_readyAgainDue) readyAgain();
        for (const SeatId seat : kSeats) {
            if (next == &m_readyBy[seat]) removeUnready(seat);
        }
    }
    m_now = now;
}

}  // namespace practice
