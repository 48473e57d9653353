/*
 * Turns touches into board squares, plays the effects of a game and builds the actions that move
 * pieces. `m_isBoardTouchable` ties these together: `playGameAction` clears it, the end of the
 * armature's movement sets it again through `gameActionCallBack`, and `onTouchEnded` passes a
 * touch on only while it is set and the user's clock runs. The action builders keep no state and
 * leave it to the caller to run what they return.
 */
#include "bridge/legacy/BoardGameScene.h"

#include "bridge/BaseGame.h"
#include "bridge/legacy/BriskXq.h"
#include "core/PlayerSettings.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/Text.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr Color3B kClockColor{255, 240, 200};
constexpr int kVibration = 2;
constexpr float kFlightSeconds = 0.5f;
constexpr float kDropScale = 3;
constexpr float kThrowScale = 2;
constexpr float kStepSeconds = 0.3f;
// The board's columns and rows that a touch may choose.
constexpr int kLastColumn = 11;
constexpr int kLastRow = 12;
// A raised piece's armatures lie this far above the others'.
constexpr int kRaise = 10;

struct Effect {
    BoardGameScene::GameAction code;
    const char* movement;
    int spriteId;
};
constexpr Effect kEffects[] = {
    {BoardGameScene::ACTION_CAPTURE, "chizi", 10309},
    {BoardGameScene::ACTION_OPENING, "kaiju", 10138},
    {BoardGameScene::ACTION_CHECK, "jiangjun", 10169},
    {BoardGameScene::ACTION_OTHER_CHECK, "jiangjun", 10170},
    {BoardGameScene::ACTION_MATE, "juesha", 10310},
};

// Finds the first armature among the sprite's direct children. Null for a null sprite or one
// without an armature, which `playGameAction` takes as nothing to play.
Armature* armatureIn(const Node* sprite) {
    if (!sprite) return nullptr;
    for (Node* child : sprite->getChildren()) {
        if (auto* armature = dynamic_cast<Armature*>(child)) return armature;
    }
    return nullptr;
}

}  // namespace

bool BoardGameScene::init(const char* layout) {
    if (!BaseScene::init(layout)) return false;
    // The middle clock labels are styled only in the ten-minute zones; elsewhere the scene is
    // ready at this point.
    if (!isTenMinuteZone()) return true;
    for (const char* name : {"game_me_TimeMid", "game_other_TimeMid"}) {
        Text* label = getNodeByName<Text>(name);
        if (!label) continue;
        label->setTextColor(kClockColor);
        Utils::setTextMediumFont(label);
    }
    return true;
}

BoardGameScene::~BoardGameScene() {
    BriskXq::releaseScene(this);
}

bool BoardGameScene::isTenMinuteZone() {
    return BaseGame::zoneID == ZONE_ONLINE || BaseGame::zoneID == ZONE_FRIEND_10;
}

void BoardGameScene::vibrate() {
    if (PlayerSettings::get().vibrate) SoundManager::getInstance()->vibrate(kVibration);
}

void BoardGameScene::playGameAction(int code) {
    const Effect* effect = std::ranges::find(kEffects, code, &Effect::code);
    Armature* armature = effect == std::end(kEffects) ? nullptr : armatureIn(getSpriteByID(effect->spriteId));
    // Must come before the board is closed: with no armature there is no end of movement to open
    // it again. An unknown code leaves here too.
    if (!armature) return;

    m_isBoardTouchable = false;
    armature->setVisible(true);
    // Set before `play`, so that the end of even the shortest movement is heard.
    armature->setMovementEndCallback([this, armature](const std::string&) { gameActionCallBack(armature); });
    armature->play(effect->movement);
    if (code == ACTION_MATE) vibrate();
}

void BoardGameScene::gameActionCallBack(Node* armature) {
    armature->setVisible(false);
    m_isBoardTouchable = true;
}

void BoardGameScene::onTouchEnded(const Touch& touch) {
    if (!m_isBoardTouchable || !isPlayerCountTime()) return;
    const int column = BriskXq::getBriskXqIndexX(touch.location.x);
    const int row = BriskXq::getBriskXqIndexY(touch.location.y);
    // The indices can fall outside the board when the touch does, so both ends are checked. Column
    // 11 and row 12 still count.
    if (column >= 0 && column <= kLastColumn && row >= 0 && row <= kLastRow) clickSquare(column, row);
}

void BoardGameScene::xqMoveCallBack(Node* /*armature*/, BriskXq* piece, int code) {
    if (!piece) return;
    piece->setIndex(piece->file(), piece->rank());
    // Other codes, the opening and the mate among them, play nothing from here.
    if (code == ACTION_CAPTURE || code == ACTION_CHECK || code == ACTION_OTHER_CHECK) playGameAction(code);
    m_isBoardTouchable = true;
    changeZOrder(*piece, true);
}

// Gives the three armatures layers 1, 2 and 3, or 11, 12 and 13 when raised. `kRaise` must stay at
// 3 or more, so that a raised shadow lies above the effect of a piece that is not raised.
void BoardGameScene::changeZOrder(BriskXq& piece, bool raised) {
    const int by = raised ? kRaise : 0;
    int layer = 1;  // shadow, piece and effect, from the bottom
    for (Node* armature : {piece.shadow(), piece.piece(), piece.effect()}) armature->setZOrder(layer++ + by);
}

void BoardGameScene::playAnimation() {
    // The pieces go back first, so `animationEnded` finds them on the opening squares.
    BriskXq::reSet();
    animationEnded();
}

void BoardGameScene::delSpotV() {
    // The exchange empties the member before the loop, while the temporary list holds a reference
    // to each marker until all are removed.
    for (Node* marker : std::exchange(m_markers, {})) marker->removeFromParent();
}

// After the delay the piece appears and takes three times its size in no time, then shrinks to its
// own size over half a second.
ActionPtr BoardGameScene::getScaleAction(float delay) {
    return act::sequence(act::delay(delay), act::show(), act::scaleTo(0, kDropScale),
                         act::scaleTo(kFlightSeconds, 1, Ease::BackOut));
}

ActionPtr BoardGameScene::getThrowAction(float x1, float y1, float x2, float y2) {
    // The shrinking and the flight run together for the same half second, so the piece reaches its
    // full size just as it lands.
    return act::sequence(act::place({x1, y1}), act::scaleTo(0, kThrowScale),
                         act::together(act::scaleTo(kFlightSeconds, 1, Ease::ExponentialIn),
                                       act::moveTo(kFlightSeconds, {x2, y2}, Ease::ExponentialIn)));
}

namespace {

// In the order of the enumerators, whose values are the subscripts. Up adds to y.
constexpr opoint kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // by Direction

}  // namespace

// Does not hold the result to the board: Left from (0, 3) gives (-1, 3).
opoint BoardGameScene::moveQzIndex(opoint square, Direction direction) {
    const opoint step = kSteps[static_cast<int>(direction)];
    return {square.x + step.x, square.y + step.y};
}

ActionPtr BoardGameScene::getStepAction(const BriskXq& piece, Direction direction) {
    const opoint step = kSteps[static_cast<int>(direction)];
    const auto side = static_cast<float>(BriskXq::kSquareSide);
    // Fixed when the action is built, as is the start, so a piece that moves before the action
    // runs is first put back where it stood.
    const Point to{piece.position().x + step.x * side, piece.position().y + step.y * side};
    return act::sequence(act::place(piece.position()), act::moveTo(kStepSeconds, to, Ease::SineIn));
}
