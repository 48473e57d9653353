/*
 * Checks how the server takes prepared hands and settings from a file that is read when a board
 * starts. Each test writes the file, starts a board and judges the result by the cards shown and
 * by how far the board gets. The order matters: the file must be there before onGameStart, and
 * what it says stays in force on a table until another file replaces it.
 */
#include "bridge/TestTable.h"
#include "support/EngineTest.h"
#include "support/Notation.h"
#include "support/PresetFile.h"

namespace {

using testing::Each;
using testing::ElementsAreArray;

class PresetDeal : public EngineTest {
protected:
    /// Its thirteen numbers, and a bar after each.
    static std::string wholeSuit(CardSuit suit) {
        std::string numbers;
        for (int rank = kAce; rank <= kKing; ++rank) numbers += std::to_string(getPoker(suit, rank)) + "|";
        return numbers;
    }

    const std::string spades = wholeSuit(SUIT_SPADES), hearts = wholeSuit(SUIT_HEARTS),
                      clubs = wholeSuit(SUIT_CLUBS), diamonds = wholeSuit(SUIT_DIAMONDS);
    // The same thirteen cards as the spades above, but in the order in which a hand is shown, with
    // the ace last and the other three suits empty.
    const CardList allSpades = notation::hand("23456789TJQKA...");
};

TEST_F(PresetDeal, IsReadAtEveryDealButTheTutorials) {
    TestTable table, tutorial(ZONE_TUTORIAL);
    presetFile::writeHands({spades, hearts, clubs, diamonds});
    table.server->onGameStart();
    tutorial.server->onGameStart();
    EXPECT_THAT(table.last<SendCardsMsg>().cards, ElementsAreArray(allSpades));
    EXPECT_THAT(tutorial.last<SendCardsMsg>().cards, testing::Contains(notation::card("HA")));
    ASSERT_TRUE(table.skipTo(CMD_GAME_END));
    for (const OutCardMsg& play : table.all<OutCardMsg>())
        EXPECT_EQ(getCardColor(play.cards[0]), kSuits[play.seat]);

    std::filesystem::remove(presetFile::path());
    table.server->onGameStart();
    EXPECT_THAT(table.last<SendCardsMsg>().cards, ElementsAreArray(allSpades))
        << "the last file stays in force";

    // The switch wins over the hands: the file still names all the spades, but they are not dealt.
    presetFile::write("<IsEffect>0</IsEffect><Player1>" + spades + "</Player1>");
    table.server->onGameStart();
    EXPECT_THAT(table.last<SendCardsMsg>().cards, testing::Not(ElementsAreArray(allSpades)));
}

TEST_F(PresetDeal, SilencesTheComputerPlayersUntilAFileSaysOtherwise) {
    TestTable table;
    // Neither 1 nor a missing element lets the computer players bid; only the word true does, as
    // seen below. The user times out into a pass, so nobody bids and the board is passed out.
    for (const char* elements : {"<RobertCall>1</RobertCall>", "<Other>0</Other>"}) {
        presetFile::write(elements);
        table.server->onGameStart();
        // A file without hands leaves the deal to the server, and the hand still consists of real
        // cards.
        EXPECT_THAT(table.last<SendCardsMsg>().cards, Each(testing::Truly(isCard)));
        EXPECT_TRUE(table.skipTo(CMD_PASSED_OUT));
    }
    presetFile::write("<RobertCall>true</RobertCall>");
    table.server->onGameStart();
    EXPECT_TRUE(table.skipTo(CMD_ROUND_INFO));
}

TEST_F(PresetDeal, SurvivesAnyHands) {
    std::string manyAces;
    for (int i = 0; i < 300; ++i) manyAces += "17|";
    const std::string everything = spades + hearts + clubs + diamonds;
    // Numbers that are no cards, an empty field, text, and one too long for any integer type. 273
    // and -239 would both become 17, a valid card, if they were cut down to a byte.
    const std::string rubbish = "0|16|30|31|81|255|273|-239|x||99999999999999999999999|";
    const struct {
        std::array<std::string, kSeatCount> hands;
        int cardsShown;
        bool reachesTheScore;
    } cases[] = {
        {{everything, everything, everything, everything}, 13, true},
        {{manyAces, manyAces, manyAces, manyAces}, 13, true},
        {{rubbish + spades, rubbish + hearts, rubbish + clubs, rubbish + diamonds}, 13, true},
        {{"17|18", hearts, clubs, diamonds}, 2, false},
        {{spades, hearts, "49", diamonds}, 13, false},
        {{rubbish, rubbish, rubbish, rubbish}, 0, false},
        {{}, 0, false},
    };
    // Surplus cards are cut to thirteen, duplicates are accepted and bad numbers are skipped. A
    // hand that is too short is still shown, but such a board never reaches its score, even if
    // only one seat is short.
    for (const auto& [hands, cardsShown, reachesTheScore] : cases) {
        // Shortened because the longest hand has 900 characters.
        SCOPED_TRACE(hands[0].substr(0, 60));
        presetFile::writeHands(hands);
        TestTable table;
        table.server->onGameStart();
        EXPECT_EQ(table.skipTo(CMD_GAME_END), reachesTheScore);
        EXPECT_EQ(std::ranges::count_if(table.last<SendCardsMsg>().cards, isCard), cardsShown);
        // Decodes whatever was sent for the dummy, so a badly formed message would show here even
        // on a board that stops early.
        EXPECT_NO_THROW(table.all<DummyCardsMsg>());
        EXPECT_LE(table.all<OutCardMsg>().size(), 52u);
    }
}

}  // namespace
