#include "app/AppDelegate.h"

#include "core/ManageMsg.h"
#include "engine/scene/Director.h"
#include "ui/BaseScene.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kNoNetwork = -1;

}  // namespace

AppDelegate::~AppDelegate() {
    m_controller = nullptr;
    unregisterConnChangeBroadcast();
}

bool AppDelegate::onLaunchFinished() {
    Director& director = Director::getInstance();
    if (!director.getView()) director.createView("Dunal");
    director.getView()->setDesignResolution(
        kDesignSize, Utils::isiPadAdaptation() ? FitPolicy::FixedWidth : FitPolicy::FixedHeight);

    delLoadingJNI();
    registerConnChangeBroadcast();
    director.setDisplayStats(false);
    Utils::playVideo("splash.mp4");

    if (!m_controller) m_controller = makeRef<GameCtr>();
    return m_controller->begGame();
}

void AppDelegate::onEnteredBackground() {
    Director::getInstance().stopAnimation();
    Director::getInstance().pause();
    SoundManager::getInstance()->PauseBackgroundMusic();
    SoundManager::getInstance()->PauseAllSoundEffect();
}

void AppDelegate::onWillEnterForeground() {
    Director::getInstance().startAnimation();
    Director::getInstance().resume();
    SoundManager::getInstance()->ResumeBackgroundMusic();
    SoundManager::getInstance()->ResumeAllSoundEffect();

    ManageMsg::Get()->appendMsg(MSG_APP_FOREGROUND);
    if (GetAPNType() == kNoNetwork) ManageMsg::Get()->appendMsg(MSG_NETWORK_LOST);
}
