/*
 * Answers questions about a bridge board from what has been recorded, and keeps the open trick and
 * the trick counts. The auction methods work backwards from the last bid in `auction`, so a new
 * call needs no other bookkeeping. In the play, cards gather in `openTrick` until `addDun` moves
 * it to `tricks`.
 */
#include "scenes/table/BoardProgress.h"

#include <algorithm>
#include <utility>

namespace {

/// Counted from the end; `rend` when nobody has bid.
auto findLastBid(const std::vector<DinyueInfo>& auction) {
    return std::find_if(auction.rbegin(), auction.rend(),
                        [](const DinyueInfo& made) { return isBid(made.call); });
}

bool isOurSide(std::optional<ViewId> view) {
    // An unset view belongs to neither side and gives false.
    return view && onSameSide(VIEW_BOTTOM, *view);
}

}  // namespace

CallByte BoardProgress::getChNode() const {
    const auto bid = findLastBid(auction);
    return bid == auction.rend() ? kNoCall : bid->call;
}

std::optional<ViewId> BoardProgress::getBankerViewid() const {
    const auto bid = findLastBid(auction);
    return bid == auction.rend() ? std::nullopt : std::optional(bid->view);
}

std::optional<ViewId> BoardProgress::getLastDouble() const {
    const auto bid = findLastBid(auction);
    // Looks only at the calls after the last bid, since a new bid cancels an earlier double: after
    // bid, double, higher bid, the result is empty.
    const auto doubled = std::ranges::find(auction.rbegin(), bid, CALL_DOUBLE, &DinyueInfo::call);
    return doubled == bid ? std::nullopt : std::optional(doubled->view);
}

const char* BoardProgress::refusalOf(CallByte call) const {
    if (turn != VIEW_BOTTOM) return "别急，还没轮到你";
    // Calls are compared by number, so repeating the last bid is refused too.
    if (call <= getChNode()) return "叫牌不符合规则，请重新叫";
    if (call == CALL_DOUBLE) {
        if (getLastDouble()) return "当前不能加倍";
        if (!getBankerViewid()) return "没有叫品,不能加倍";
        if (isOurSide(getBankerViewid())) return "不能对自己人加倍";
    }
    if (call == CALL_REDOUBLE && isOurSide(getLastDouble())) return "不能对自己人再加倍";
    return nullptr;
}

std::optional<ViewId> BoardProgress::handOnTurn() const {
    const bool isOurs = turn == VIEW_BOTTOM || (turn == VIEW_TOP && dummy == VIEW_TOP);
    return isOurs ? turn : std::nullopt;
}

CardByte BoardProgress::leadCard() const {
    return isSeat(openTrick.leader) ? openTrick.cards[openTrick.leader] : kNoCard;
}

void BoardProgress::addCard(SeatId seat, CardByte card) {
    if (!isSeat(openTrick.leader)) openTrick.leader = seat;
    openTrick.cards[seat] = card;
}

void BoardProgress::resumeTrick(const std::array<CardByte, kSeatCount>& cards, SeatId next) {
    // Emptied first, or `addCard` would keep the old leader.
    openTrick = tagBRIDGERECORDER::kNoTrick;
    // Going round from the seat to play, the first one that has played is the leader.
    for (int step = 0; step < kSeatCount; ++step) {
        // With four seats, `next` = 1 and cards at seats 3 and 0, the order is 1, 2, 3, 0, which
        // makes seat 3 the leader.
        const SeatId seat = (next + step) % kSeatCount;
        if (cards[seat] != kNoCard) addCard(seat, cards[seat]);
    }
}

void BoardProgress::addDun(SeatId winner, Compass winnersCompass) {
    openTrick.winner = winner;
    // The exchange leaves an empty trick behind, so the next card names a new leader. The winner
    // must be written before it.
    tricks.push_back(std::exchange(openTrick, tagBRIDGERECORDER::kNoTrick));
    ++(isNorthSouth(winnersCompass) ? northSouthTricks : eastWestTricks);
}
