#include "bridge/legacy/BoardGameScene.h"

#include "bridge/BaseGame.h"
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
    if (!isTenMinuteZone()) return true;
    for (const char* name : {"game_me_TimeMid", "game_other_TimeMid"}) {
        Text* label = getNodeByName<Text>(name);
        if (!label) continue;
        label->setTextColor(kClockColor);
        Utils::setTextMediumFont(label);
    }
    return true;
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
    if (!armature) return;

    m_isBoardTouchable = false;
    armature->setVisible(true);
    armature->setMovementEndCallback([this, armature](const std::string&) { gameActionCallBack(armature); });
    armature->play(effect->movement);
    if (code == ACTION_MATE) vibrate();
}

void BoardGameScene::gameActionCallBack(Node* armature) {
    armature->setVisible(false);
    m_isBoardTouchable = true;
}

void BoardGameScene::delSpotV() {
    for (Node* marker : std::exchange(m_markers, {})) marker->removeFromParent();
}

ActionPtr BoardGameScene::getScaleAction(float delay) {
    return act::sequence(act::delay(delay), act::show(), act::scaleTo(0, kDropScale),
                         act::scaleTo(kFlightSeconds, 1, Ease::BackOut));
}

ActionPtr BoardGameScene::getThrowAction(float x1, float y1, float x2, float y2) {
    return act::sequence(act::place({x1, y1}), act::scaleTo(0, kThrowScale),
                         act::together(act::scaleTo(kFlightSeconds, 1, Ease::ExponentialIn),
                                       act::moveTo(kFlightSeconds, {x2, y2}, Ease::ExponentialIn)));
}

opoint BoardGameScene::moveQzIndex(opoint square, Direction direction) {
    constexpr opoint kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // by Direction
    const opoint step = kSteps[static_cast<int>(direction)];
    return {square.x + step.x, square.y + step.y};
}
