/*
 * Both tables' hooks forward here, so a new game and its scene are set up in one place. A game
 * start resets the shared record and board, then the table's own counters, and then starts one
 * side's clock. Building the scene loads the layout, adds it to the table and places its effect
 * nodes. The game state is partly static, in BaseGame and BriskXq, and is not kept per table.
 */
#include "scenes/table/legacy/BoardGameStart.h"

#include "bridge/legacy/BriskXq.h"
#include "engine/layout/LayoutReader.h"
#include "net/models/GameInfoModel.h"
#include "scenes/table/MatchGameScene.h"
#include "scenes/table/XinShouSingleGame.h"

using namespace engine;

namespace {

/// The move number of a game that starts with the opening animation.
constexpr int kFromOpening = -1;
/// How far the two check effects lie from the middle panel's bottom and top.
constexpr float kMyCheckRise = 118;
constexpr float kOtherCheckDrop = 110;

void placeNode(Node* scene, int tag, Point at) {
    if (Node* node = scene->seek(tag)) node->setPosition(at);
}

}  // namespace

// Step -1 adds a round, sets move number 0 and plays the opening animation. Step 5 adds no round,
// sets move number 5 and goes straight to play.
void BoardGameStart::begin(TableScene& table, int computerFirst, int step,
                           const std::function<void()>& refreshOthers) {
    if (step < 0) GameInfoModel::Get()->addRoundNumber();

    BaseGame::initQiPuVec();
    BaseGame::isBeginGame = true;
    table.m_computerMovesFirst = computerFirst;
    refreshOthers();
    table.m_moveNumber = step >= 0 ? step : 0;
    table.m_stepCount = 0;

    BriskXq::reSet();
    table.setShadow();
    table.delSpotV();
    table.backUpUcPcSquares();
    table.relatedBriskXq();

    computerFirst ? table.startAICountTime() : table.startPlayerCountTime();
    if (step == kFromOpening) {
        table.playAnimation();
    } else {
        BriskXq::normalEq();
        table.m_hasMoved = true;
    }
    // Neither side has taken a move back yet.
    table.playerRegretTimes(0, 0);
}

void BoardGameStart::buildScene(TableScene& table) {
    // The node's name marks the scene as built. After a failed load nothing has been added, so a
    // later call tries again.
    if (table.getChildByName(BriskXq::kSceneNodeName)) return;
    Widget* scene = loadLayout(kSceneFile);
    if (!scene) return;
    scene->setName(BriskXq::kSceneNodeName);
    table.addChild(scene, kSceneZOrder);
    BriskXq::initBriskXq2(&table);
    table.resetData();

    // The panel's world position is taken as its bottom left corner. For a corner at (100, 50) and
    // a size of 400 by 600, the middle effects stand at (300, 350), the user's check at (300, 168)
    // and the other's at (300, 540).
    Point corner;
    Size size;
    if (const Widget* middle = table.getNodeByName("Panel_mid")) {
        corner = middle->getWorldPosition();
        size = middle->getContentSize();
    }
    const float middleX = corner.x + size.width / 2;
    for (int tag : {kOpeningTag, kCaptureTag, kMateTag})
        placeNode(scene, tag, {middleX, corner.y + size.height / 2});
    placeNode(scene, kMyCheckTag, {middleX, corner.y + kMyCheckRise});
    placeNode(scene, kOtherCheckTag, {middleX, corner.y + size.height - kOtherCheckDrop});
}

// The two tables that keep these hooks.

void MatchGameScene::beginGame(int computerFirst, int step) {
    // The callback runs inside the call and is not kept, so capturing this is enough.
    BoardGameStart::begin(*this, computerFirst, step, [this] { updateOtherControlView(); });
}

void MatchGameScene::initNodeSceneInfo(Ref*) {
    BoardGameStart::buildScene(*this);
}

void XinShouSingleGame::beginGame(int computerFirst, int step) {
    BoardGameStart::begin(*this, computerFirst, step, [this] { updateOtherControlView(); });
}

void XinShouSingleGame::initNodeSceneInfo(Ref*) {
    BoardGameStart::buildScene(*this);
}

void XinShouSingleGame::getChess(int x, int y) {
    SysPoint(opoint{}, opoint{x, y});
}
