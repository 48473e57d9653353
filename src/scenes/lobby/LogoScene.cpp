#include "scenes/lobby/LogoScene.h"

#include "engine/scene/Director.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"

using namespace engine;

bool LogoScene::init() {
    if (!BaseScene::init("LogoUI/Title.ExportJson")) return false;
    m_nSceneKind = SCENE_KIND_LOGO;
    onTap(getNodeByName("Button_single"), [] { Routes::get().openTable(ZONE_SINGLE); });
    onTap(getNodeByName("Button_exit"), [] { Director::getInstance().end(); });
    scaleToFitScene(false);
    return true;
}

int LogoScene::onKeyBackReleased() {
    Director::getInstance().end();
    return 1;
}
