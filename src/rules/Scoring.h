#pragma once

#include "rules/Calls.h"

/// A board's duplicate score, item by item.
struct ScoreParts {
    /// Tricks above the contract; negative when it was defeated.
    int margin = 0;

    // These three say what the contract is worth, made or not.
    int contractPoints = 0;
    int doubledBonus = 0;
    int gameBonus = 0;  ///< or the bonus for a part-score

    int overtrickPoints = 0;
    int slamBonus = 0;

    int firstUndertrick = 0;
    int secondUndertrick = 0;
    int furtherUndertricks = 0;  ///< the third and all after it
    int penalty = 0;             ///< all the under-tricks together

    bool isMade() const { return margin >= 0; }
    /// What the declaring side scores: negative when it was defeated.
    int forDeclarer() const {
        return isMade() ? contractPoints + doubledBonus + gameBonus + overtrickPoints + slamBonus : -penalty;
    }
};

ScoreParts scoreBoard(Contract contract, bool vulnerable, int declarerTricks);

/// The IMPs that a score is worth, from 0 to 24.
int getImpValue(int score);

/// Half the honour points of the deck.
constexpr int kAverageHonourPoints = 20;

/// The winners' IMPs, corrected for how many more or fewer than half the honour points they held.
constexpr int adjustedScore(int imps, int honourPoints) {
    return imps + kAverageHonourPoints - honourPoints;
}
