#include "scenes/lobby/LogoScene.h"

#include "engine/scene/Director.h"

using namespace engine;

bool LogoScene::init() {
    if (!BaseScene::init("LogoUI/Title.ExportJson")) return false;
    m_nSceneKind = SCENE_KIND_LOGO;
    addBtnEventListener(getNodeByName("Button_exit"));
    scaleToFitScene(false);
    return true;
}

int LogoScene::onKeyBackReleased() {
    Director::getInstance().end();
    return 1;
}

void LogoScene::onBtnEventCallBack(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) Director::getInstance().end();
}
