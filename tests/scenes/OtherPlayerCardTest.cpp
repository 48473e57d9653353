// Another player's card, as the lobby and the tables open it: one at a time, empty for its opener to fill,
// and gone when it reports its closing.

#include "net/models/PlayerInfoModel.h"
#include "scenes/Lobby.h"
#include "scenes/common/otherPlayerInfoScene.h"

namespace {

class OtherPlayerCard : public Lobby {
protected:
    std::vector<otherPlayerInfoScene*> openCards() const {
        std::vector<otherPlayerInfoScene*> cards;
        for (const auto& child : scene()->getChildren()) {
            if (auto* card = dynamic_cast<otherPlayerInfoScene*>(child.get())) cards.push_back(card);
        }
        return cards;
    }

    /// Each opening replaces the card before it, which then reports to nobody.
    void expectOneEmptyCardThatCloses(const std::function<void()>& open) {
        open();
        open();
        runFor(0.5);
        ASSERT_EQ(openCards().size(), 1U);
        EXPECT_EQ(openCards()[0]->getZOrder(), 100);
        EXPECT_FALSE(reads("青松")) << "the card is left for its opener to fill";
        press("close");
        runFrame();
        EXPECT_THAT(openCards(), testing::IsEmpty());
    }
};

TEST_F(OtherPlayerCard, TheLobbyOpensItOnlyForAPlayerWithARecord) {
    openLobby();
    dynamic_cast<StartScene&>(*scene()).onClickOtherInfo();
    EXPECT_THAT(openCards(), testing::IsEmpty()) << "no record of the player's own has come";

    const TPlayerInfo me{.tUserID = {.uUin = kUin}, .sName = "牌友"};
    PlayerInfoModel::Get()->setPlayerInfoData(&me);
    settle();
    expectOneEmptyCardThatCloses([&] { dynamic_cast<StartScene&>(*scene()).onClickOtherInfo(); });
}

TEST_F(OtherPlayerCard, ATableOpensItForAPlayerAndNotForNone) {
    sitDown();
    auto& table = dynamic_cast<TableScene&>(*scene());
    table.showOtherPlayerInfoPanel(nullptr);
    EXPECT_THAT(openCards(), testing::IsEmpty());

    const TPlayerInfo other{.tUserID = {.uUin = 501}, .sName = "青松"};
    expectOneEmptyCardThatCloses([&] { table.showOtherPlayerInfoPanel(&other); });
}

}  // namespace
