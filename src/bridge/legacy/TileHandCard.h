/*
 * Extends the base hand with a user id, a seat, a pointer to the game data and one Holdings block.
 * Holdings is the shared state: holdings() hands it out for writing, and getFirstDealCard reads
 * straight from it. The inline questions and moves in the middle of the class touch neither the
 * cards nor Holdings, so for them neither the order of calls nor the argument matters.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bridge/legacy/TileUtil.h"
#include "rules/GsGameData.h"
#include "rules/GsHandCard.h"

/// A hand with what it held for the tile game that this table once ran. Bridge uses none of it, and the
/// tile game's rules are gone: their questions have fixed answers, and their moves do nothing.
class TileHandCard : public GsHandCard {
public:
    using TileTable = std::array<std::array<int, 14>, 5>;
    using Triple = std::array<int, 3>;

    /// A run or a set of three.
    struct Meld {
        int sign = 0;
        CardByte tile = kNoCard;
    };
    struct Kong {
        CardByte tile = kNoCard;
        bool concealed = false;
    };
    struct Holdings {
        // Five rows of 14 columns, zeroed by the braces. MJUtil::TileCounts has rows of 10, so it
        // is a different type and this table cannot be passed to MJUtil::delCard.
        TileTable allTiles{};
        TileTable allTilesExGang{};
        std::array<GsMJCard, 3> slots{};
        int missingSuit = 0;
        bool ready = false;
        bool selfDrawn = false;
        bool firstReady = false;
        std::vector<Meld> melds;
        std::vector<Kong> kongs;
        CardList flowers;
        CardList windRainTiles;
        CardList readyTiles;
        CardList firstDeal;
    };
    static constexpr int kPengSign = 1;

    TileHandCard(int userId, SeatId seat) : m_userId(userId), m_seat(seat) {}
    void resetData() override;

    int getUserId() const { return m_userId; }
    SeatId getSeatId() const { return m_seat; }
    // Keeps only the pointer, so the data must outlive its use through getGameData, which returns
    // null until this has been called with something else.
    void setGameData(const GsGameData* data) { m_gameData = data; }
    const GsGameData* getGameData() const { return m_gameData; }
    // Gives write access to the block itself, so a change made through the reference is seen at
    // once by the accessors that read m_holdings.
    Holdings& holdings() { return m_holdings; }

    // Every valid suit gets the same limit, kHandSize; a value that is no suit gets 0.
    static int getMaxCountByColor(int suit) { return isSuit(suit) ? kHandSize : 0; }
    /// The values 14 and 15 stand for tiles without a suit.
    static std::optional<GsMJCard> Char2Card(CardByte value);

    // True for sizes such as 2, 5, 8, 11 and 14; a hand of 13 leaves a remainder of 1 and fails.
    bool isCardNumOk() const { return getHandCardCount() % 3 == 2; }
    /// 3, 2 or 1, as diamonds, clubs or hearts are the shortest of the three.
    int getSelectColor() const;
    bool existPoker(const CardList& tiles) const;
    void replacePoker(const CardList& removed, const CardList& added);
    /// Also adds the tiles to the hand.
    void setFirstDealCard(const CardList& tiles);
    const CardList& getFirstDealCard() const { return m_holdings.firstDeal; }
    // The test for an empty list must come first, since front() on an empty vector is undefined;
    // -1 stands for no card.
    static int getOutCardFromList(const CardList& tiles) { return tiles.empty() ? -1 : tiles.front(); }
    void delLastOutCard();

    std::vector<Meld> getShunKeBySign(int sign) const;
    bool isPengContain(CardByte tile) const;
    void delPeng(CardByte tile);
    // This list and the next split the kongs between them by the concealed flag, through the one
    // helper kongTiles.
    CardList getAnGangCard() const { return kongTiles(true); }
    CardList getMGangCard() const { return kongTiles(false); }
    bool isInEXWindRainCards(CardByte tile) const;

    int isCanHu() const { return 0; }
    int isCanHu(CardByte) const { return 0; }
    int isAllDuiZi() const { return 1; }
    int checkTingNum() const { return 1; }
    int checkTingZi() const { return 0; }
    int canTing() const { return 1; }
    int getTingCardRemain() const { return 0; }
    int canChi(CardByte) const { return 0; }
    int canPeng(CardByte) const { return 0; }
    int canGang(CardByte) const { return 0; }
    int canAnGang() const { return 0; }
    int canBuGang() const { return 0; }
    int getGenNum() const { return 0; }
    int checkHuaPig() const { return 0; }
    int getQueColorCard() const { return 0; }
    int getBadCard() const { return 0; }
    int getHuFan(bool) const { return 0; }
    CardList getChiList(CardByte) const { return {}; }
    // The empty braces value-initialise the array, so the caller gets three zeros and not
    // indeterminate numbers. The same holds for the other Triple results.
    Triple getSingleCard() const { return {}; }
    Triple getKanCard() const { return {}; }
    Triple getDuiZiCard() const { return {}; }
    Triple getBianCard() const { return {}; }

    void doChi(CardByte) {}
    void doPeng(CardByte) {}
    void doGang(CardByte) {}
    void checkTing() {}
    void tryTing() {}
    void addTingInfo(CardByte) {}
    void getShunOrKe() {}
    void getKeOrShun() {}
    void delShunOrKe() {}
    void onHuDeal() {}
    void getAllCards() {}
    void getAllCardsExGang() {}

    std::string handCardToString() const { return {}; }
    std::string getTingToString() const { return {}; }
    static std::string getColorName(int) { return "Color Error"; }
    static std::string getPointName(int) { return {}; }
    static std::string getFengPointName(int) { return {}; }
    static std::string getJianPointName(int) { return {}; }
    static std::string getHuaPointName(int) { return {}; }
    static std::string getCardDesc(CardByte) { return {}; }

private:
    CardList kongTiles(bool concealed) const;

    int m_userId;
    SeatId m_seat;
    const GsGameData* m_gameData = nullptr;
    Holdings m_holdings;
};
