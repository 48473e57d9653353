/*
 * Gives the card tests a table and helpers that read its tiles back in drawing order. Cards and
 * boxes come from the same walk over the tiles, so equal positions in two results mean the same
 * tile.
 */
#pragma once

#include <cmath>
#include <optional>

#include "bridge/cards/TableCards.h"
#include "support/EngineTest.h"

/// The cards of a table in an empty scene, and what a player sees of them.
class CardsTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// ♠ A J 7, ♥ A Q 10, ♣ K 9 6, ♦ K Q 8 2
    inline static const CardList kHand{0x11, 0x1B, 0x17, 0x21, 0x2C, 0x2A, 0x3D,
                                       0x39, 0x36, 0x4D, 0x4C, 0x48, 0x42};
    // Written with parentheses on purpose: braces could make a list of two cards instead of
    // kHandSize equal ones.
    inline static const CardList kBacks = CardList(kHandSize, kNoCard);

    /// In drawing order.
    static std::vector<KfzTileBase*> tilesIn(engine::Node& root) {
        std::vector<KfzTileBase*> tiles;
        forEachDrawn(root, [&](engine::Node& node) {
            if (auto* tile = dynamic_cast<KfzTileBase*>(&node)) tiles.push_back(tile);
        });
        return tiles;
    }
    static CardList cardsIn(engine::Node& root) {
        CardList seen;
        for (const KfzTileBase* tile : tilesIn(root)) seen.push_back(tile->getValue());
        return seen;
    }
    static std::vector<engine::Rect> boxesIn(engine::Node& root) {
        std::vector<engine::Rect> boxes;
        for (const KfzTileBase* tile : tilesIn(root)) boxes.push_back(tile->getWorldBox());
        return boxes;
    }
    // Finds the first tile with this value. A card that is not there gives an index past the end,
    // so at() throws and the test fails.
    static engine::Rect boxOf(engine::Node& root, CardByte card) {
        const CardList seen = cardsIn(root);
        return boxesIn(root).at(std::ranges::find(seen, card) - seen.begin());
    }
    static float distance(engine::Point one, engine::Point other) {
        return std::hypot(one.x - other.x, one.y - other.y);
    }

    engine::Point centre() const { return director.getWinSize().centre(); }

    // Optional, so that a test can destroy the table in the middle of a callback with reset().
    std::optional<TableCards> cards{std::in_place, *scene(), *scene()};
};
