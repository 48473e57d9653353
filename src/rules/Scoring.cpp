/*
 * Works out a board's duplicate score and converts scores into IMPs. scoreBoard picks its stakes
 * and bonuses by doubling and vulnerability, values the contract, then either lets addPenalties
 * price the defeat or adds overtricks and slam. No state is kept between calls, and items that do
 * not apply stay zero.
 */
#include "rules/Scoring.h"

#include <algorithm>

namespace {

constexpr int kBook = 6;
constexpr int kGamePoints = 100;
constexpr int kPartScoreBonus = 50;
constexpr int kFirstNoTrumpTrickBonus = 10;

constexpr int kImpScale[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                             750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

struct Bonuses {
    int game, smallSlam, grandSlam;
};
/// Not vulnerable, vulnerable.
constexpr Bonuses kBonuses[] = {{300, 500, 1000}, {500, 750, 1500}};

// Marks the undoubled rows, where an overtrick earns the strain's own 20 or 30 instead of a fixed
// sum.
constexpr int kAtTrickValue = 0;
struct Stakes {
    int multiplier, bonus, overtrick;
    int firstDown, secondAndThirdDown, furtherDown;
};
/// By DoubleState; then not vulnerable, vulnerable.
constexpr Stakes kStakes[][2] = {
    {{1, 0, kAtTrickValue, 50, 50, 50}, {1, 0, kAtTrickValue, 100, 100, 100}},
    {{2, 50, 100, 100, 200, 300}, {2, 50, 200, 200, 300, 300}},
    {{4, 100, 200, 200, 400, 600}, {4, 100, 400, 400, 600, 600}},
};

int trickValue(Strain strain) {
    return strain == STRAIN_CLUBS || strain == STRAIN_DIAMONDS ? 20 : 30;
}

// Needs a negative margin. Doubled, not vulnerable and four down: 100, then 200, then 200 + 1 *
// 300 = 500, a penalty of 800.
void addPenalties(ScoreParts& parts, const Stakes& stakes) {
    const int down = -parts.margin;
    parts.firstUndertrick = stakes.firstDown;
    if (down >= 2) parts.secondUndertrick = stakes.secondAndThirdDown;
    if (down >= 3) parts.furtherUndertricks = stakes.secondAndThirdDown + (down - 3) * stakes.furtherDown;
    parts.penalty = parts.firstUndertrick + parts.secondUndertrick + parts.furtherUndertricks;
}

}  // namespace

ScoreParts scoreBoard(Contract contract, bool vulnerable, int declarerTricks) {
    const int level = getCallNum(contract.bid);
    const Strain strain = strainOf(contract.bid);
    const Stakes& stakes = kStakes[contract.doubled][vulnerable];
    const Bonuses& bonuses = kBonuses[vulnerable];

    ScoreParts parts;
    parts.margin = declarerTricks - kBook - level;
    const int undoubled =
        level * trickValue(strain) + (strain == STRAIN_NOTRUMP ? kFirstNoTrumpTrickBonus : 0);
    parts.contractPoints = undoubled * stakes.multiplier;
    parts.doubledBonus = stakes.bonus;
    // Tested after doubling, which can lift a part-score to game: two spades doubled is 60 * 2 =
    // 120.
    parts.gameBonus = parts.contractPoints >= kGamePoints ? bonuses.game : kPartScoreBonus;
    if (!parts.isMade()) {
        addPenalties(parts, stakes);
        return parts;
    }

    const int overtrick = stakes.overtrick == kAtTrickValue ? trickValue(strain) : stakes.overtrick;
    parts.overtrickPoints = parts.margin * overtrick;
    if (level == 6) parts.slamBonus = bonuses.smallSlam;
    if (level == 7) parts.slamBonus = bonuses.grandSlam;
    return parts;
}

// Counts the thresholds at or below the score, so the scale must stay ascending: 50 gives 2,
// anything under 20 gives 0.
int getImpValue(int score) {
    return static_cast<int>(std::ranges::upper_bound(kImpScale, score) - kImpScale);
}
