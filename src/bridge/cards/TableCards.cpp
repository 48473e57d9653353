/*
 * Keeps the hands, the spots of the trick and the dealing layers of the seats in step, each array
 * being indexed by `ViewId`. A deal hides the hands and runs the layers, then calls back once when
 * all have landed; it neither fills the hands nor shows them again. A played card leaves its hand,
 * flies to its spot and lies there until the trick is collected.
 */
#include "bridge/cards/TableCards.h"

#include "bridge/cards/PlayableHand.h"

using namespace engine;

namespace {

constexpr int kZOrder = 10;
constexpr float kDealSecondsPerSeat = 0.2f;
constexpr float kLoweredBy = 90;
constexpr float kLoweringSeconds = 0.2f;

}  // namespace

CardList sortCard(CardList cards) {
    // A list with even one back in it keeps its order. Otherwise suits are grouped, strongest card
    // first: strengths 3, 9 and 5 in one suit become 9, 5, 3.
    if (!std::ranges::all_of(cards, isCard)) return cards;
    std::ranges::sort(cards, {},
                      [](CardByte card) { return std::pair(getCardColor(card), -strengthOf(card)); });
    return cards;
}

TableCards::TableCards(Node& parent, Node& bottomHandParent)
    : m_hands{create<KfzHandTileMine>(), create<KfzHandTileLeft>(), create<KfzHandTileFront>(),
              create<KfzHandTileRight>()},
      m_spots{create<KfzOutTileMine>(), create<KfzOutTileLeft>(), create<KfzOutTileFront>(),
              create<KfzOutTileRight>()} {
    for (const ViewId view : kViews) {
        m_dealLayers[view] = create<KfzAnimSend>(view);
        for (Node* node : std::initializer_list<Node*>{m_hands[view], m_dealLayers[view]}) {
            node->setPosition(handOrigin(view));
            (view == VIEW_BOTTOM ? bottomHandParent : parent).addChild(node, kZOrder);
        }
    }
    // The spots come last, so that cards fly over the hands, and the side cards are gathered under the
    // others.
    for (const ViewId view : {VIEW_LEFT, VIEW_RIGHT, VIEW_TOP, VIEW_BOTTOM})
        parent.addChild(m_spots[view], kZOrder);
}

TableCards::~TableCards() {
    for (const ViewId view : kViews) {
        m_hands[view]->removeFromParent();
        m_spots[view]->removeFromParent();
        m_dealLayers[view]->removeFromParent();
    }
}

void TableCards::deal(std::span<const CardByte> ownCards, ViewId dealer,
                      std::function<void()> onSendPokerEnd) {
    m_onSendPokerEnd = std::move(onSendPokerEnd);
    const CardList own = sortCard({ownCards.begin(), ownCards.end()});
    const CardList backs(kHandSize, kNoCard);
    for (const ViewId view : kViews) {
        hand(view).setVisible(false);
        hand(view).setAllUnSelect();
        // Adding the seat count keeps the remainder from going negative. With dealer 3 of four
        // seats, view 0 gets (0 - 3 + 4) % 4 = 1 and starts 0.2 seconds after the dealer.
        const int turn = (view - dealer + kSeatCount) % kSeatCount;
        m_dealLayers[view]->sendPoker(view == VIEW_BOTTOM ? own : backs, turn * kDealSecondsPerSeat,
                                      [this](KfzAnimSend&) { onLayerFinished(); });
    }
}

void TableCards::onLayerFinished() {
    if (!std::ranges::all_of(m_dealLayers, [](const KfzAnimSend* layer) { return layer->hasLanded(); }))
        return;
    // The member is emptied before the call, so the callback runs once and may start another deal
    // without losing the new callback.
    if (const auto onEnd = std::exchange(m_onSendPokerEnd, nullptr)) onEnd();
}

void TableCards::clearPoker() {
    for (KfzAnimSend* layer : m_dealLayers) layer->clearPoker();
}

void TableCards::onOutPoker(ViewId view, CardByte card, bool fromDummy) {
    if (!isSeat(view) || !isCard(card)) return;
    // Cards still waiting from the last trick are gathered at once, so that the new card does not
    // land among them.
    for (KfzOutTileBase* each : m_spots) each->collectNow();

    using enum KfzOutTileBase::Source;
    const auto source = fromDummy ? Dummy : hand(view).isOpen() ? Open : Closed;
    // `delTile` both removes the card and tells where it lay, which is where the flight starts.
    spot(view).flyIn(card, hand(view).delTile(card), source);
    spot(view).pushTile(card, true);
}

void TableCards::collectTrick(ViewId winner) {
    // Spots without a card ignore this. Side cards wait 1 second, the others 1.2.
    for (KfzOutTileBase* each : m_spots) each->getOutPokerAndRemove(winner);
}

void TableCards::lowerBottomHand(bool lowered) {
    // Measured from the hand's origin, not its present position, so repeated calls do not add up.
    // Stopping the old move keeps two from competing.
    const Point place = handOrigin(VIEW_BOTTOM) - Point{0, lowered ? kLoweredBy : 0};
    hand(VIEW_BOTTOM).stopAllActions();
    hand(VIEW_BOTTOM).runAction(act::moveTo(kLoweringSeconds, place, Ease::SineOut));
}
