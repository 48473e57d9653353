/*
 * Checks the tile game's coins and turns, the drawing of tiles and the choice of a suit. The
 * dealer is a single shared instance, so tiles put into it stay until a test takes them out.
 */
#include <gmock/gmock.h>

#include "bridge/legacy/TileGameData.h"
#include "bridge/legacy/TileHandCard.h"
#include "bridge/server/GsERMJCardDealer.h"

namespace {

using testing::ElementsAre;

TEST(TileGame, CoinsStopAtZeroAndTheTurnSkipsThoseWhoGaveUp) {
    TileGameData data;
    data.resetData();
    data.updatePlyaerCoin(0, -10);
    data.updatePlyaerCoin(1, -10);
    EXPECT_EQ(data.getPlayerInfo(0).coin, 0);
    // The account comes to 4990 from a start of 5000, while seat 0 has nothing to lose and stays
    // at zero.
    EXPECT_EQ(data.getPlayerInfo(1).coin, 4990);

    data.setCurSpeakerUserID(2);
    // Seat 1 alone is still in, so the turn passes from 2 over the others to 1. Once seat 1 gives
    // up too, the turn stays where it is.
    for (const SeatId seat : kSeats) data.setPlayerIsGiveUp(seat, seat != 1);
    data.updateNextSpeakerUserId();
    EXPECT_EQ(data.getCurSpeakerUserID(), 1);
    data.setPlayerIsGiveUp(1, true);
    data.updateNextSpeakerUserId();
    EXPECT_EQ(data.getCurSpeakerUserID(), 1);
}

TEST(TileGame, FlowersDoNotCountWhenTilesAreDrawn) {
    GsERMJCardDealer& dealer = GsERMJCardDealer::instance();
    dealer.addCards({0x41, 0x11, 0x42, 0x12, 0x13});
    EXPECT_THAT(dealer.getCardsWithNoDel(2), ElementsAre(0x11, 0x12));
    // Asking for more than there is gives an empty list, not a short one.
    EXPECT_THAT(dealer.getCardsWithNoDel(6), ElementsAre());
    dealer.replacePoker({0x13}, {0x21});
    // One missing tile is enough for a no: 0x21 is there, but 0x13 has been replaced.
    EXPECT_FALSE(dealer.existPoker({0x21, 0x13}));

    CardList wall = dealer.getCards(5), drawn;
    MJUtil::getSubCards(wall, drawn, 2);
    // Two tiles were asked for and four come, because the flowers 0x41 and 0x42 passed on the way
    // are drawn too.
    EXPECT_THAT(drawn, ElementsAre(0x41, 0x11, 0x42, 0x12));
    EXPECT_THAT(wall, ElementsAre(0x21));
    EXPECT_EQ(dealer.getCard(), -1);
}

TEST(TileGame, AHandSelectsItsShortestSuit) {
    TileHandCard hand(0, 0);
    hand.setFirstDealCard({0x21, 0x31});
    EXPECT_TRUE(hand.isCardNumOk());
    EXPECT_EQ(hand.getSelectColor(), 3);
    hand.replacePoker({0x31}, {0x41});
    EXPECT_EQ(hand.getSelectColor(), 2);
    hand.replacePoker({0x21}, {0x31});
    EXPECT_EQ(hand.getSelectColor(), 1);
}

}  // namespace
