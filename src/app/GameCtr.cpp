#include "app/GameCtr.h"

#include "app/MsgHandle.h"
#include "engine/scene/Director.h"
#include "net/session/MsgSDK.h"
#include "scenes/lobby/LogoScene.h"
#include "scenes/table/SingleGameScene.h"
#include "ui/MsgDispatcher.h"
#include "ui/Routes.h"

using namespace engine;

namespace {

constexpr int kBeforeTheScenes = -1;

void openTitle() {
    Director::getInstance().replaceScene(LogoScene::create());
}

Scene* createTable(ZoneId zone) {
    BaseGame::zoneID = zone;
    return SingleGameScene::create();
}

void fillRoutes() {
    Routes& routes = Routes::get();
    routes.openLobby = openTitle;
    routes.openLogin = [](const std::string&) { openTitle(); };
    routes.openTable = [](ZoneId zone) { Director::getInstance().replaceScene(createTable(zone)); };
}

}  // namespace

GameCtr::GameCtr()
    : m_keyListener(Director::getInstance().getEventDispatcher().addKeyReleasedListener(
          kBeforeTheScenes, std::bind_front(&GameCtr::onKeyReleased, this))) {
    fillRoutes();
    MsgSDK::Get()->Initialize();
    MsgDispatcher::getInstance()->setGlobalHandler(std::bind_front(&MsgHandle::execute, MsgHandle::Get()));
    Scheduler::getInstance().schedule(this, &GameCtr::scheduleSelectorUpdate, kEveryFrame);
}

bool GameCtr::begGame() {
    Scene* first = createTable(ZONE_SINGLE);
    Director::getInstance().runWithScene(first);
    return first != nullptr;
}

void GameCtr::scheduleSelectorUpdate(float dt) {
    MsgDispatcher::getInstance()->dispatchMsg(dt);
}

void GameCtr::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    auto* scene = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene());
    if (keyCode != EventKeyboard::KeyCode::Back || !scene) return;

    // A copy, since a pop-up may close itself or another and still leave the key to those below.
    for (Node* child : Children(scene->getChildren().rbegin(), scene->getChildren().rend())) {
        auto* popUp = dynamic_cast<BaseScene*>(child);
        if (popUp && popUp->getParent() == scene && popUp->onKeyBackReleased() != 0) return;
    }
    scene->onKeyBackReleased();
}
