// The replay's playback: the hands and the trick at each step, the jumps of the slider, and the result.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "rules/DealRecordText.h"
#include "rules/Scoring.h"
#include "scenes/lobby/HuiguScene.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

constexpr int kResultZOrder = 300;
/// Of the figures that the record keeps a byte of, by their place there.
constexpr int kHonourPointsByte = 5;

/// The seat that plays the card at that place of the trick.
SeatId playerOf(const tagTRICKINFO& trick, int place) {
    // The remainder wraps past the last seat: with four seats, a trick led by seat 2 has its place
    // 3 played by seat (2 + 3) % 4 = 1.
    return (trick.leader + place) % kSeatCount;
}

Compass compassOfSeat(const tagBRIDGERECORDER& record, SeatId seat) {
    // The seat count is added first because a negative difference would keep its sign through the
    // remainder. With four seats and north at seat 3, seat 1 gives (1 - 3 + 4) % 4 = 2.
    return static_cast<Compass>((seat - record.northSeat + kSeatCount) % kSeatCount);
}

}  // namespace

// What the record shows

bool isReplayable(const tagBRIDGERECORDER& record) {
    if (!isSoundRecord(record)) return false;
    std::set<CardByte> dealt;
    for (const auto& hand : record.cardsPlayed) {
        for (const CardByte card : hand) {
            if (isCard(card) && !dealt.insert(card).second) return false;
        }
    }
    // Each hand must lie in order of play, its card at an index being the one it gave to the trick
    // of that index. replayHand starts from cardsPlayed and takes cards away by the tricks, so a
    // mismatch would leave a played card in the hand.
    for (int index = 0; index < record.trickCount; ++index) {
        for (const SeatId seat : kSeats) {
            if (record.tricks[index].cards[seat] != record.cardsPlayed[seat][index]) return false;
        }
    }
    return true;
}

// The hand is worked out afresh from the record, so a jump backwards needs no undoing. A step
// counts the cards already played: with four seats, step 6 takes away the whole first trick and
// the first two cards of the second. Past the last trick the loop stops at trickCount and reads no
// further.
CardList replayHand(const tagBRIDGERECORDER& record, SeatId seat, int step) {
    CardList cards;
    for (const CardByte card : record.cardsPlayed[seat]) {
        if (isCard(card)) cards.push_back(card);
    }
    const int current = step / kSeatCount;
    const int shown = step % kSeatCount;
    for (int index = 0; index < std::min(current + 1, record.trickCount); ++index) {
        const tagTRICKINFO& trick = record.tricks[index];
        for (int place = 0; place < (index < current ? kSeatCount : shown); ++place) {
            if (playerOf(trick, place) == seat) std::erase(cards, trick.cards[seat]);
        }
    }
    return sortCard(cards);
}

int replayStepAt(int position) {
    return static_cast<int>(position / 6.5) * kSeatCount + static_cast<int>((position % 7) / 1.5);
}

TCMD_NOTIFY_MONEY_SCORE replayResult(const tagBRIDGERECORDER& record) {
    const tagROUNDINFO& round = record.roundInfo;
    TCMD_NOTIFY_MONEY_SCORE result;
    result.declarerTricks = round.declarerTricks;
    // A passed-out board scores nothing.
    if (!isBid(round.contract)) return result;

    const bool vulnerable = isVulnerable(compassOfSeat(record, round.declarer), round.vulnerability);
    result.parts = scoreBoard({round.contract, round.doubled}, vulnerable, round.declarerTricks);
    result.tricksOverOrUnder = std::abs(result.parts.margin);
    // Honour points are at most 40, so their byte is whole.
    result.honourPoints = static_cast<unsigned char>(record.resultBytes[kHonourPointsByte]);

    // The size of the score and its sign are handled apart. If forDeclarer gives -100, the
    // contract failed and the seat after the declarer stands for the winners: that side gets 100
    // and the declarer's side -100.
    const SeatId winner = result.parts.isMade() ? round.declarer : getNextSpeakSeatid(round.declarer);
    const int score = std::abs(result.parts.forDeclarer());
    for (const SeatId seat : kSeats) {
        const int won = onSameSide(seat, winner) ? 1 : -1;
        // Unlike the board's score, the imps and the adjusted score are kept as recordSeat's side
        // sees them, so their sign follows that seat and not the winner.
        const int asRecorded = onSameSide(seat, record.recordSeat) ? 1 : -1;
        result.scores[seat] = won * score;
        result.imps[seat] = asRecorded * round.imps;
        result.adjustedScores[seat] = asRecorded * round.adjustedScore;
    }
    return result;
}

// Playing and pausing

void HuiguScene::playRecord() {
    if (!m_hasRecord) return setPlaying(false);
    if (m_progress >= kLastProgress) {
        m_progress = 0;
        m_step = 0;
        dealHands(0);
    }
    // A pause leaves these trick timers pending, since stopPlayRecord does not drop them. One that
    // fired after the restart would act on a trick that the steps have already left.
    unschedule(&HuiguScene::playWinTrick);
    unschedule(&HuiguScene::playWinTrickend);
    schedule(&HuiguScene::update, kProgressSeconds);
    schedule(&HuiguScene::nextStep, kStepSeconds);
}

void HuiguScene::stopPlayRecord() {
    unschedule(&HuiguScene::update);
    unschedule(&HuiguScene::nextStep);
    m_isPlaying = false;
}

void HuiguScene::setPlaying(bool playing) {
    if (m_playBox) m_playBox->setSelected(playing);
    if (!playing) return stopPlayRecord();
    armHiding();
    // The flag goes up before playRecord, which calls setPlaying(false) when there is no record
    // and must have the last word.
    m_isPlaying = true;
    playRecord();
}

void HuiguScene::update(float) {
    if (!m_isPlaying) return;
    // The steps keep their own time, and the last of them brings the end: until then the slider stops short.
    m_progress = std::min(m_progress + kProgressPerTick, std::nextafter(kLastProgress, 0.0f));
    if (m_slider && !m_slider->isHeld()) m_slider->setValue(m_progress);
}

// Each step is drawn from nothing: the table is cleared, the hands are dealt as they stood before
// this card, and the trick is laid again up to it. At step 6, with four seats, places 0 and 1 of
// the second trick are simply laid and place 2 flies in. The hands come first because the flight
// starts from the card's place in its hand.
void HuiguScene::nextStep(float) {
    if (!m_isPlaying || isResultShown()) return;
    const int current = m_step / kSeatCount;
    const int shown = m_step % kSeatCount;

    for (const ViewId view : kViews) m_cards->spot(view).resetOutTile();
    dealHands(m_step);
    if (current >= m_record.trickCount) {
        m_step = 0;
        unschedule(&HuiguScene::nextStep);
        // Progress takes the value that playRecord reads as finished, so the next press of play
        // starts over from the full hands.
        m_progress = kLastProgress;
        if (m_slider) m_slider->setValue(m_progress);
        return onGameEnd();
    }

    const tagTRICKINFO& trick = m_record.tricks[current];
    for (int place = 0; place <= shown; ++place) {
        const SeatId seat = playerOf(trick, place);
        onOutPoker(viewOf(seat), trick.cards[seat], place == shown);
    }
    m_isDragging = false;
    // A full trick halts the steps while it is shown and collected. playWinTrick leads to
    // playWinTrickend, and that to playRecord, which schedules the steps again.
    if (shown == kSeatCount - 1) {
        unschedule(&HuiguScene::nextStep);
        unschedule(&HuiguScene::playWinTrick);
        scheduleOnce(&HuiguScene::playWinTrick, kTrickSeconds);
    }
    ++m_step;
}

void HuiguScene::dealHands(int step) {
    const Strain trumps = strainOf(m_record.roundInfo.contract);
    for (const SeatId seat : kSeats) {
        KfzHandTileBase& hand = m_cards->hand(viewOf(seat));
        hand.setOpenTile(replayHand(m_record, seat, step));
        if (trumps != STRAIN_NONE) hand.setJiangPosition(trumps);
        hand.setVisible(true);
        hand.setTouchEnabled(false);
    }
}

void HuiguScene::onOutPoker(ViewId view, CardByte card, bool animate) {
    if (!isSeat(view) || !isCard(card)) return;
    KfzHandTileBase& hand = m_cards->hand(view);
    KfzOutTileBase& spot = m_cards->spot(view);
    const bool flies = animate && !m_isDragging;
    // Removing the tile also tells where it lay, so it has to come before the flight. Cards laid
    // again from earlier in the trick have already left the hand, but they do not fly and their
    // point goes unused.
    const Point from = hand.delTile(card);
    if (flies) spot.flyIn(card, from, KfzOutTileBase::Source::Dummy);
    spot.pushTile(card, flies);
    hand.setAllUnSelect();
}

void HuiguScene::playWinTrick(float) {
    if (!m_isPlaying) return;
    unschedule(&HuiguScene::playWinTrick);
    // nextStep has already moved m_step past the trick's last card: with four seats, step 4 gives
    // 4 / 4 - 1 = 0, the first trick.
    const int collected = m_step / kSeatCount - 1;
    if (!m_isDragging && collected >= 0 && collected < m_record.trickCount) {
        m_cards->collectTrick(viewOf(m_record.tricks[collected].winner));
    }
    scheduleOnce(&HuiguScene::playWinTrickend, kCollectSeconds);
}

void HuiguScene::playWinTrickend(float) {
    unschedule(&HuiguScene::playWinTrickend);
    if (m_isPlaying) playRecord();
}

// Jumping

void HuiguScene::slideCallback(Ref*, SliderEventType type) {
    if (!m_slider) return;
    if (type == SliderEventType::TouchDown) m_isDragging = true;
    if (type == SliderEventType::TouchCancel) m_isDragging = false;
    if (type != SliderEventType::ValueChanged) return;

    m_isDragging = m_slider->isHeld();
    if (isResultShown() || !m_isDragging) return;
    armHiding();
    const int position = static_cast<int>(m_slider->getValue());
    m_step = replayStepAt(position);
    m_progress = static_cast<float>(position);
    // Pending timers are dropped before the jump, or a trick of the old place would be collected
    // at the new one. m_isDragging is still true when nextStep runs, so the card is laid without a
    // flight. While paused, nextStep returns at once and just the new place is kept.
    unschedule(&HuiguScene::playWinTrick);
    unschedule(&HuiguScene::playWinTrickend);
    unschedule(&HuiguScene::nextStep);
    nextStep(0);
    if (m_isPlaying && !isResultShown()) schedule(&HuiguScene::nextStep, kStepSeconds);
}

// The result

void HuiguScene::onGameEnd() {
    setPlaying(false);
    closeResult();
    if (!m_hasRecord) return;
    gameOver* panel = gameOver::create(true);
    if (!panel) return;
    m_resultPanel = panel;
    if (m_slider) m_slider->setEnabled(false);

    const SeatId escaped = m_record.escapedSeat;
    panel->getEscapeId(escaped >= VIEW_LEFT && escaped <= VIEW_RIGHT ? escaped : gameOver::kNobodyLeft);
    panel->m_pOwnerScene = this;
    addChild(panel, kResultZOrder);

    const tagROUNDINFO& round = m_record.roundInfo;
    panel->setWin(m_outcome);
    panel->setDetail(replayResult(m_record), round.vulnerability, round.contract, m_record.recordSeat);
    for (const ViewId view : kViews) {
        const tagUSERINFO& user = m_record.users[view];
        panel->setUserDetail({.view = view,
                              .nick = user.nickname,
                              .points = user.points,
                              .headUrl = user.headUrl,
                              .uin = user.uin,
                              .declarer = viewOf(round.declarer),
                              .north = m_northView});
    }
    for (const ViewId view : kViews) panel->setUserLocation(m_northView, view);
    panel->showXuanYan(false);
}

void HuiguScene::closeResult() {
    if (m_resultPanel) std::exchange(m_resultPanel, nullptr)->removeFromParent();
    if (m_slider) m_slider->setEnabled(m_hasRecord);
}
