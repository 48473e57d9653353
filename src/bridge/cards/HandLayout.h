#pragma once

// Where the cards of a hand lie. The deal and the hand views both ask here, so no card moves when the one
// takes over from the other.

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "rules/Cards.h"
#include "rules/Seats.h"

/// A card sprite's pose in its hand view.
struct CardPlace {
    engine::Point position;
    float scale = 1;
    float rotation = 0;
};

/// How much of each card shows in a fan, as a share of its width.
inline constexpr float kFanPitch = 0.42f;

engine::Size windowSize();

/// Where a hand view and its deal layer stand in the window.
engine::Point handOrigin(ViewId view);

/// A place for each card. The bottom and top hands are fans. A side hand is a column of backs, or when it
/// is open a row for each suit.
std::vector<CardPlace> placesOfHand(ViewId view, std::span<const CardByte> cards, bool open);
