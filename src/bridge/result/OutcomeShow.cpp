/*
 * Puts an animated armature with lights in place of a panel's title, and can add a score to the
 * winning one. play finds the outcome in a table, removes the nodes of the last outcome and adds
 * new ones through addToPanel, which notes them in m_nodes for the next removal. playWin builds on
 * play and makes the score a child of the armature, so the two are removed together.
 */
#include "bridge/result/OutcomeShow.h"

#include <algorithm>
#include <string>

#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

struct OutcomeShow::Look {
    BoardOutcome outcome;
    const char* armature;
    int pages;
    Point place;  ///< as shares of the screen
    const char* light;
    const char* counterLight;  ///< turns against the light; without one, the light stands still
};

namespace {

// The layout puts the result's card at 33: over the lights, and under the armature.
constexpr int kLightZOrder = 30;
constexpr int kCounterLightZOrder = 31;
constexpr int kArmatureZOrder = 40;

constexpr Point kLightPlace{0.52f, 0.8f};
constexpr float kLightTurn = 180;
constexpr float kLightTurnSeconds = 18;

// The score is placed from the armature's origin, so it keeps beside the ribbon on every screen.
constexpr const char* kScoreName = "score";
constexpr int kScoreZOrder = 100;
constexpr Point kMedalPlace{262, 229};
constexpr Point kTensPlace{245, 230};
constexpr Point kOnesPlace{277, 228};
// A lone digit stands at 277 - 12 = 265, close to the middle of the medal at 262.
constexpr Point kLoneDigitShift{-12, 0};
constexpr int kHighestScore = 99;

constexpr float kScoreDelay = 2;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;

void addScorePart(Node& score, const std::string& name, Point place) {
    auto* sprite = create<Sprite>("bridge_action/" + name + ".png");
    sprite->setPosition(place);
    sprite->setVisible(false);
    // Each part runs the same sequence by itself: hidden for 2 seconds, then shown, grown to 1.1
    // and back to 1 by second 3.
    sprite->runAction(act::sequence(act::delay(kScoreDelay), act::show(),
                                    act::scaleTo(kPulseSeconds, kPulseScale),
                                    act::scaleTo(kPulseSeconds, 1)));
    score.addChild(sprite);
}

// Expects 1 to 99, since each digit names a picture: 35 gives 3 and 5, 40 gives 4 and 0, and 7 a
// single shifted 7.
Node* makeScore(int value) {
    const int tens = value / 10;
    auto* score = create<Node>();
    score->setName(kScoreName);
    addScorePart(*score, "medal", kMedalPlace);
    if (tens > 0) addScorePart(*score, std::to_string(tens), kTensPlace);
    addScorePart(*score, std::to_string(value % 10), tens > 0 ? kOnesPlace : kOnesPlace + kLoneDigitShift);
    return score;
}

}  // namespace

void OutcomeShow::play(BoardOutcome outcome) {
    static constexpr Look kLooks[] = {
        {OUTCOME_WIN,
         "shengli_07_shuchu_OK",
         2,
         {0.49f, 0.51f},
         "bridge_action/light_win.png",
         "bridge_action/xuanZhuan_win.png"},
        {OUTCOME_DRAW,
         "pingju_02_shucu",
         1,
         {0.5f, 0.67f},
         "bridge_action/light_peace.png",
         "bridge_action/xuanZhuan_peace.png"},
        {OUTCOME_LOSE, "shibai_02_shucu", 1, {0.5f, 0.67f}, "bridge_action/light_lose.png", nullptr},
    };
    const Look* look = std::ranges::find(kLooks, outcome, &Look::outcome);
    // Comes before anything is removed, so an outcome without a look leaves the current show
    // alone, and a repeated one does not start over.
    if (!m_panel || look == std::end(kLooks) || outcome == m_playing) return;
    m_playing = outcome;

    for (Node* node : std::exchange(m_nodes, {})) node->removeFromParent();
    if (Node* title = m_panel->getChildByName("Panel_title")) title->setVisible(false);
    addLight(look->light, kLightZOrder, look->counterLight ? kLightTurn : 0);
    if (look->counterLight) addLight(look->counterLight, kCounterLightZOrder, -kLightTurn);
    addArmature(*look);
}

void OutcomeShow::playWin(int score) {
    play(OUTCOME_WIN);
    if (!m_armature) return;
    // If the win was already playing, this is the same armature and may carry a score; without the
    // removal two would lie on each other.
    if (Node* earlier = m_armature->getChildByName(kScoreName)) earlier->removeFromParent();
    if (score > 0 && score <= kHighestScore) m_armature->addChild(makeScore(score), kScoreZOrder);
}

void OutcomeShow::addLight(const char* picture, int zOrder, float turn) {
    auto* light = create<Sprite>(picture);
    // Each step turns by 180 in 18 seconds, which is 10 a second, and repeats for ever. The
    // counter light gets -180, and a turn of 0 runs no action.
    if (turn != 0) light->runAction(act::forever(act::rotateBy(kLightTurnSeconds, turn)));
    addToPanel(light, kLightPlace, zOrder);
}

void OutcomeShow::addArmature(const Look& look) {
    const std::string name = look.armature;
    addArmatureFiles("bridge_action/" + name + "/" + name, look.pages);
    auto* armature = create<Armature>(name);
    armature->play(0);
    armature->setMovementEndCallback([armature](const std::string&) { armature->play("linger"); });
    addToPanel(armature, look.place, kArmatureZOrder);
    m_armature = armature;
}

void OutcomeShow::addToPanel(Node* node, Point shareOfScreen, int zOrder) {
    const Size screen = Director::getInstance().getVisibleSize();
    // The shares are of the visible screen but the position is inside the panel, which agrees only
    // while the panel covers the screen: 0.5 of 1280 is 640.
    node->setPosition({screen.width * shareOfScreen.x, screen.height * shareOfScreen.y});
    m_panel->addChild(node, zOrder);
    m_nodes.push_back(node);
}
