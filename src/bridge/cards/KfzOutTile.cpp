#include "bridge/cards/KfzOutTile.h"

#include "bridge/cards/HandLayout.h"
#include "engine/animation/Armature.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

struct Spot {
    Point offset;  ///< from the window's centre
    float flightSeconds;
    float waitSeconds;  ///< before a complete trick is gathered
    Point edge;         ///< where the seat's tricks go, as a share of the window
};
/// By ViewId.
constexpr Spot kSpots[] = {
    {{0, -95}, 0.25f, 1.2f, {0.5f, 0}},
    {{-100, 10}, 0.25f, 1, {0, 0.5f}},
    {{0, 95}, 0.15f, 1.2f, {0.5f, 1}},
    {{100, 10}, 0.25f, 1, {1, 0.5f}},
};

/// An armature for each colour of card.
struct CardArmatures {
    const char* black;
    const char* red;
    int pages;
};
constexpr CardArmatures kFlight{"didui_anpai_heipai_01", "didui_anpai_hongpai_03", 2};
constexpr CardArmatures kDummyFlight{"didui_mingpai_heipai_01", "didui_mingpai_hongpai_01", 2};
constexpr CardArmatures kCollect{"shoudun_shoupai_hei_01", "shoudun_shoupai_04", 14};
constexpr float kFaceUpFrame = 8;  // of a flight, which begins by turning the card over

constexpr float kCardScale = 0.55f;  // as large as leaves room for the turn clock between the cards
constexpr int kCardZOrder = 100;
constexpr int kArmatureZOrder = 1000;
constexpr float kToCentreSeconds = 0.4f;
constexpr float kToWinnerSeconds = 0.3f;
constexpr float kTurnOverSeconds = 0.5f;

KfzTileBase* createCard(CardByte card) {
    KfzTileBase* tile = KfzTileFactory::createTile(TILE_HAND, VIEW_BOTTOM, card);
    tile->setAnchorPoint(kAnchorCentre);
    return tile;
}

/// A playing armature that carries the real card on its bone "face". A mirrored one keeps the face readable.
Armature* createArmature(const CardArmatures& armatures, CardByte card, bool mirrored = false) {
    const bool black = getCardColor(card) == SUIT_SPADES || getCardColor(card) == SUIT_CLUBS;
    const std::string name = black ? armatures.black : armatures.red;
    addArmatureFiles("bridge_action/" + name + "/" + name, armatures.pages);

    auto* armature = create<Armature>(name);
    const float direction = mirrored ? -1 : 1;
    armature->setScale(direction * kCardScale, kCardScale);
    armature->setZOrder(kArmatureZOrder);
    armature->play(0);
    if (Node* bone = armature->getBone("face")) {
        KfzTileBase* face = createCard(card);
        face->setScale(direction, 1);
        bone->addChild(face);
    }
    return armature;
}

}  // namespace

Point KfzOutTileBase::fromWindowCentre(Point offset) const {
    return convertToNodeSpace(windowSize().centre() + offset);
}

void KfzOutTileBase::flyIn(CardByte card, Point from, Source source) {
    Armature* flight = createArmature(source == Source::Dummy ? kDummyFlight : kFlight, card);
    if (source == Source::Open) flight->gotoFrame(kFaceUpFrame);
    flight->setPosition(convertToNodeSpace(from));
    addChild(flight);

    const Spot& spot = kSpots[m_view];
    flight->runAction(
        act::sequence(act::moveTo(spot.flightSeconds, fromWindowCentre(spot.offset), Ease::SineOut),
                      act::call([] { SoundManager::getInstance()->playOutPocker(); }), act::removeSelf()));
}

void KfzOutTileBase::pushTile(CardByte card, bool animate) {
    collectNow();
    if (m_shown) m_shown->removeFromParent();
    m_shown = createCard(card);
    m_shown->setScale(kCardScale);
    m_shown->setPosition(fromWindowCentre(kSpots[m_view].offset));
    addChild(m_shown, kCardZOrder);
    if (!animate) return;
    m_shown->setVisible(false);
    m_shown->runAction(act::sequence(act::delay(kSpots[m_view].flightSeconds), act::show()));
}

void KfzOutTileBase::getOutPokerAndRemove(ViewId winner) {
    if (!m_shown || !isSeat(winner)) return;
    m_waiting = std::exchange(m_shown, nullptr);
    m_winner = winner;
    scheduleOnce(&KfzOutTileBase::gather, kSpots[m_view].waitSeconds);
}

void KfzOutTileBase::collectNow() {
    unschedule(&KfzOutTileBase::gather);
    gather(0);
}

void KfzOutTileBase::gather(float) {
    if (const RefPtr<KfzTileBase> card = std::exchange(m_waiting, nullptr))
        isAtSide() ? turnOver(*card) : sendToWinner(*card);
}

void KfzOutTileBase::sendToWinner(KfzTileBase& card) {
    const Point share = kSpots[m_winner].edge;
    const Point edge = convertToNodeSpace({share.x * windowSize().width, share.y * windowSize().height});
    card.runAction(act::sequence(
        act::moveTo(kToCentreSeconds, fromWindowCentre({}), Ease::SineIn),
        act::together(act::moveTo(kToWinnerSeconds, edge), act::rotateBy(kToWinnerSeconds, 360)),
        act::removeSelf()));
}

// The armature draws the card from the left spot into the middle; the right one is its mirror image.
void KfzOutTileBase::turnOver(KfzTileBase& card) {
    Armature* armature = createArmature(kCollect, card.getValue(), m_view == VIEW_RIGHT);
    armature->setPosition(fromWindowCentre({}));
    armature->runAction(act::sequence(act::delay(kTurnOverSeconds), act::removeSelf()));
    addChild(armature);
    card.removeFromParent();
}

void KfzOutTileBase::resetOutTile() {
    m_shown = m_waiting = nullptr;
    removeAllChildren();
}
