#include "bridge/cards/HandLayout.h"

#include "bridge/cards/CardSheets.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using Places = std::vector<CardPlace>;

struct Fan {
    float scale;
    float spaceAtLeft;  ///< as a share of the width that a full hand leaves free
    float y;
};
constexpr Fan kBottomFan{0.8f, 0.5f, 0};
constexpr Fan kClosedTopFan{0.45f, 0.52f, 20};
constexpr Fan kOpenTopFan{0.55f, 0.52f, 20};

constexpr Size kSideCard{kCardSize.width * kSideCardScale, kCardSize.height* kSideCardScale};
constexpr float kBackStep = kSideCard.width * 0.2f;
constexpr float kColumnStep = kSideCard.width * 0.43f;
constexpr float kRowStep = kCardSize.height * 0.26f;
constexpr float kTrickReach = 145;  // of a trick's side cards from the window's middle, with a gap

Places fanOut(const Fan& fan, int count) {
    const float width = kCardSize.width * fan.scale;
    const float step = width * kFanPitch;
    const float fullWidth = width + (kHandSize - 1) * step;
    const float left = (windowSize().width - fullWidth) * fan.spaceAtLeft + (kHandSize - count) * step / 2;
    Places places;
    for (int i = 0; i < count; ++i) places.push_back({{left + i * step, fan.y}, fan.scale});
    return places;
}

// A side hand lies beside its player's panel, level with the middle of the table.

float sideMargin() {
    return windowSize().width * 0.12f + 10;
}

float sideLeft(ViewId side, float width) {
    return side == VIEW_LEFT ? sideMargin() : windowSize().width - sideMargin() - width;
}

float sideTop(float height) {
    return windowSize().height / 2 + 10 + height / 2;
}

// A card on its side hangs from its position, and is as wide as it was high.
Places stackBacks(ViewId side, int count) {
    const float top = sideTop(kSideCard.width + (kHandSize - 1) * kBackStep);
    Places places;
    for (int i = 0; i < count; ++i)
        places.push_back({{sideLeft(side, kSideCard.height), top - i * kBackStep}, 1, 90});
    return places;
}

// A suit that would reach into the trick goes on in the next row.
std::vector<int> rowLengths(std::span<const CardByte> cards) {
    const float room = windowSize().width / 2 - kTrickReach - sideMargin();
    const int longest = 1 + static_cast<int>((room - kSideCard.width) / kColumnStep);
    std::vector<int> rows;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i == 0 || getCardColor(cards[i]) != getCardColor(cards[i - 1]) || rows.back() >= longest)
            rows.push_back(0);
        ++rows.back();
    }
    return rows;
}

Places spreadBySuit(ViewId side, std::span<const CardByte> cards) {
    const std::vector<int> rows = rowLengths(cards);
    float y = sideTop(kSideCard.height + (std::ssize(rows) - 1) * kRowStep) - kSideCard.height;
    Places places;
    for (const int length : rows) {
        const float left = sideLeft(side, kSideCard.width + (length - 1) * kColumnStep);
        for (int i = 0; i < length; ++i) places.push_back({{left + i * kColumnStep, y}});
        y -= kRowStep;
    }
    return places;
}

}  // namespace

Size windowSize() {
    return Director::getInstance().getWinSize();
}

Point handOrigin(ViewId view) {
    constexpr Point kShareOfWindow[] = {{0, 0.01f}, {0, 0}, {-0.03f, 0.73f}, {0, 0}};
    return {kShareOfWindow[view].x * windowSize().width, kShareOfWindow[view].y * windowSize().height};
}

Places placesOfHand(ViewId view, std::span<const CardByte> cards, bool open) {
    const int count = static_cast<int>(cards.size());
    if (view == VIEW_BOTTOM) return fanOut(kBottomFan, count);
    if (view == VIEW_TOP) return fanOut(open ? kOpenTopFan : kClosedTopFan, count);
    return open ? spreadBySuit(view, cards) : stackBacks(view, count);
}
