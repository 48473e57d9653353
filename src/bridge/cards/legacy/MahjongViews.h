#pragma once

// What the tile game asked of the hand and trick views, beyond what bridge does. No table uses it.

#include <deque>
#include <map>

#include "bridge/cards/KfzHandTile.h"
#include "bridge/cards/KfzOutTile.h"

/// A hand view that also draws tiles, lays sets aside and wins.
template <class View>
class MahjongHand : public View {
public:
    static bool lessByValue(const KfzTileBase* one, const KfzTileBase* other) {
        return one->getValue() < other->getValue();
    }

    void updatePosition(bool animate, bool reorder) override {
        if (!m_frozen) View::updatePosition(animate, reorder);
    }
    /// The next reordering layout shows the new order.
    void sortTiles() { std::ranges::stable_sort(this->m_tiles, lessByValue); }
    void addTile(CardByte tile) {
        CardList tiles = this->getTilesValue();
        tiles.push_back(tile);
        this->setTilesValue(tiles);
    }
    void setDrawTile(CardByte tile) { addTile(tile); }
    void openTitle(std::span<const CardByte> tiles) { this->setOpenTile(tiles); }
    int getCountByValue(CardByte tile) const { return std::ranges::count(this->getTilesValue(), tile); }
    engine::Point getLastPosition() const {
        return this->m_tiles.empty() ? engine::Point{} : this->m_tiles.back()->getWorldPosition();
    }
    engine::Point getSelTilePos() const {
        const CardByte selected = this->getSelectTile();
        return selected == kNoCard ? engine::Point{} : this->findTile(selected)->getWorldPosition();
    }

    // Sets that have been laid aside, each by its first tile.
    void setChiTiles(CardList firsts) { m_chi = std::move(firsts); }
    void setPengTiles(CardList firsts) { m_peng = std::move(firsts); }
    void setGangTiles(CardList firsts) { m_gang = std::move(firsts); }
    const CardList& getPengTiles() const { return m_peng; }
    void updateChiPG() {}

    // The suit that must be played first.
    void setQueTile(CardSuit suit) { m_que = suit; }
    int getQuePokerCount() const { return std::ranges::count(this->getTilesValue(), m_que, getCardColor); }
    void setQueCanSelect() { this->setCanOutColor(getPoker(m_que, kAce)); }
    void setTilesCanSelect(std::span<const CardByte> free) {
        setAllCanSelect();
        for (KfzTileBase* tile : this->m_tiles)
            tile->setMask(std::ranges::count(free, tile->getValue()) == 0);
    }
    void setAllCanSelect() {
        if (engine::Node* notice = this->getChildByName("Ting_BG_Name")) notice->removeFromParent();
        this->setCanOutColor(kNoCard);
    }

    // Winning. A win freezes the left hand.
    void setTing(bool) {}
    void setCanHuTitle(const std::vector<int>&) {}
    void setHuTile(CardByte) { m_frozen = this->getView() == VIEW_LEFT; }
    void setXLCHHuTile(CardByte) {}

    // Discarding.
    void registOutTiles(std::map<ViewId, KfzOutTileBase*> spots) { m_spots = std::move(spots); }
    KfzOutTileBase* getOutTile(ViewId view) const {
        return m_spots.contains(view) ? m_spots.at(view) : nullptr;
    }
    void setPlayOutCallback(KfzHandTileBase::Callback onPlayed) { this->m_onPlayed = std::move(onPlayed); }
    void playOutTile() { this->notify(this->m_onPlayed); }

private:
    bool m_frozen = false;
    CardList m_chi;
    CardList m_peng;
    CardList m_gang;
    CardSuit m_que = SUIT_NONE;
    std::map<ViewId, KfzOutTileBase*> m_spots;
};

/// A trick view that keeps a queue of discards, and shows the last of them.
class MahjongDiscards : public KfzOutTileBase {
public:
    using KfzOutTileBase::KfzOutTileBase;

    void pushBackTile(CardByte tile, bool animate);
    void pushFrontTile(CardByte tile);
    void popTile();
    void showTile(bool shown) { setVisible(shown); }
    int getCountByValue(CardByte tile) const { return std::ranges::count(m_queue, tile); }
    void updatePosition(bool animate);

    // These change nothing on screen.
    void setCount(int) {}
    void setMark(int) {}
    void setMarkClean() {}
    void showDiamond(bool) {}
    void clearOutTile() {}

private:
    std::deque<CardByte> m_queue;
};
