/*
 * Sets up the view and starts the game controller at launch, pauses animation and sound in the
 * background, and on return resumes them before it brings the server link in line with the current
 * network.
 */
#include "app/AppDelegate.h"

#include "core/ManageMsg.h"
#include "engine/scene/Director.h"
#include "net/session/MsgSDK.h"
#include "ui/BaseScene.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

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

    // Constructing GameCtr starts the session and fills the routes, so an existing controller is
    // kept.
    if (!m_controller) m_controller = makeRef<GameCtr>();
    m_controller->begGame(m_makeFirstScene);
    return true;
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

    postMsg(MSG_APP_FOREGROUND);
    // The network may have changed while the game was paused: an unreachable one gives up the
    // link, and a known one requests it anew.
    const ApnType network = queryApnType();
    if (network == APN_TYPE_UNREACHABLE) MsgSDK::Get()->giveUpLink();
    if (isKnownNetwork(network)) MsgSDK::Get()->requestConnSvr();
}
