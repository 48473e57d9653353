/*
 * Picks a call or a card for the seat on turn, reading the board without changing it. A call
 * weighs the longest suit against the standing bid. Both card functions go through choose, which
 * leads, follows suit, or ruffs and discards; they differ just in the suit held back from a lead.
 */
#include "rules/ComputerPlayer.h"

#include <algorithm>

namespace {

/// To bid over a contract, a suit needs this many cards more than the contract's level.
constexpr int kLengthOverLevel = 5;

// On a tie the suit named first in kSuits wins, so spades come before hearts, clubs and diamonds.
CardSuit longestSuit(const GsHandCard& hand) {
    return std::ranges::max(kSuits, {}, [&](CardSuit suit) { return hand.getCardCountbyColor(suit); });
}

CardList cardsOutside(const GsHandCard& hand, CardSuit suit) {
    CardList cards = hand.getHandPoker();
    std::erase_if(cards, [suit](CardByte card) { return getCardColor(card) == suit; });
    return cards;
}

/// An ace, else the first card outside the suit to keep.
CardByte lead(const GsHandCard& hand, CardSuit suitToKeep) {
    if (const CardByte ace = hand.getA(); ace != kNoCard) return ace;
    const CardList others = cardsOutside(hand, suitToKeep);
    return others.empty() ? hand.getHandPoker().back() : others.front();
}

CardByte follow(const GsHandCard& hand, CardSuit suitLed, CardByte winning, CardSuit trumps) {
    const auto highest = static_cast<CardByte>(hand.getMaxCardByColor(suitLed));
    return bijiao(highest, winning, trumps) ? highest : hand.getCardByColor(suitLed).front();
}

CardByte ruffOrDiscard(const GsHandCard& hand, CardByte winning, CardSuit trumps) {
    const CardList heldTrumps = hand.getCardByColor(trumps);
    if (heldTrumps.empty()) return hand.getHandPoker().front();
    // The front trump is the lowest, unless the ace is held, which sorts first. With the two and
    // the king against a winning ten of trumps, the two fails and the king is played.
    for (const CardByte trump : {heldTrumps.front(), heldTrumps.back()}) {
        if (bijiao(trump, winning, trumps)) return trump;
    }
    const CardList others = cardsOutside(hand, trumps);
    return others.empty() ? hand.getHandPoker().front() : others.back();
}

CardByte choose(const Board& board, CardSuit suitNotToLead) {
    const GsHandCard& hand = board.hand(board.seatOnTurn());
    // Has to come first: the helpers below take the front or back card of the hand without
    // checking for one.
    if (hand.getHandCardCount() == 0) return kNoCard;
    const Trick trick = board.data().getCurrentTrick();
    if (trick.empty()) return lead(hand, suitNotToLead);

    const CardSuit suitLed = getCardColor(trick.front().card);
    const CardSuit trumps = board.data().getTrumps();
    const CardByte winning = board.data().getMaxValueOneRound();
    return hand.getCardCountbyColor(suitLed) > 0 ? follow(hand, suitLed, winning, trumps)
                                                 : ruffOrDiscard(hand, winning, trumps);
}

}  // namespace

CallByte chooseCall(const Board& board) {
    const GsHandCard& hand = board.hand(board.seatOnTurn());
    const CardSuit suit = longestSuit(hand);
    const CallByte contract = board.data().getChNode();
    if (contract == kNoCall) return getchNode(1, suit);

    const int level = getCallNum(contract);
    const bool longEnough = hand.getCardCountbyColor(suit) >= level + kLengthOverLevel;
    // Over one club the suit needs 1 + 5 = 6 cards, and six spades then bid two spades. The level
    // test matters with twelve clubs over seven hearts: level 8 would give byte 36, which is a
    // double.
    if (suit == getCallColor(contract) || !longEnough || level == kHighestLevel) return CALL_PASS;
    return getchNode(level + 1, suit);
}

CardByte chooseCard(const Board& board) {
    return choose(board, board.data().getTrumps());
}

CardByte chooseCardOnTimeOut(const Board& board) {
    // No card has SUIT_NONE, so cardsOutside removes nothing and trumps stay among the cards to
    // lead.
    return choose(board, SUIT_NONE);
}
