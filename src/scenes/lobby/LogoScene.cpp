/*
 * Starts the work of a launch and then chooses the next scene by the login state. init sets off
 * the log upload, the resource checks and the silent login, then a one-second timer. While it
 * ticks, execute turns the platform's answer into a status in LoginModel, and on the third tick
 * stopVideoAndGo acts on what that model reports at that moment, without waiting for an answer
 * still on its way.
 */
#include "scenes/lobby/LogoScene.h"

#include "account/LogReport.h"
#include "account/ManagePelm.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/update/CUpdateGameHelper.h"
#include "net/update/ResUpdateManager.h"
#include "platform/ZvPlatform.h"
#include "scenes/common/SettingScene.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/PauseServiceNoticeBoardScene.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/lobby/UpdateScene.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kUpdatePromptZOrder = 100;
constexpr int kNoticeZOrder = 9999;
constexpr int kSettingsTick = 1;
constexpr int kLeavingTick = 3;

/// Lays the update prompt that is due over a scene other than the lobby, which offers it itself, or else
/// the first service notice of the login scene and the lobby.
void layNotice(Scene* next) {
    unsigned char scene[] = "1";
    const std::vector<NoticeInfo> notices = ZvPlatform::GetInstance()->ZvGetNoticeData(scene);
    const CUpdateGameHelper& update = *CUpdateGameHelper::Get();
    if (!next) return;
    // A pending update goes before the notices. Over a StartScene this test fails even with an
    // update pending, so the branch below can still lay the first notice there.
    if (update.getisDecidingUpdate() && !dynamic_cast<StartScene*>(next)) {
        addNotice(next, UpdateScene::create(update.getisForceUpdate()), kUpdatePromptZOrder);
    } else if (!notices.empty()) {
        const NoticeInfo& first = notices.front();
        addNotice(next, PauseServiceNoticeBoardScene::create(first.title, first.content), kNoticeZOrder);
    }
}

}  // namespace

LogoScene::~LogoScene() {
    Utils::disposeVideo();
}

bool LogoScene::init() {
    if (!BaseScene::init(nullptr)) return false;
    // The splash's own picture, for the moment between the end of the splash and the next scene.
    auto* face = engine::create<Sprite>("splash.png");
    face->setPosition(Director::getInstance().getVisibleSize().centre());
    addChild(face);

    LogReport::Get()->httpSendLogFile();
    CUpdateGameHelper::checkResZipUpdate();
    ResUpdateManager::Get()->startReqResource();
    m_nSceneKind = SCENE_KIND_LOGO;
    autoLogin();
    m_tick = 0;
    schedule(&LogoScene::update, 1);
    return true;
}

int LogoScene::autoLogin() {
    LoginModel& login = *LoginModel::Get();
    if (login.isLoggedIn()) return 1;
    // The status is set before the platform is asked. When no login starts, it goes back to none
    // and the stored player data is cleared, the same end state as a refusal in execute.
    login.setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    const bool started = ManagePelm::Get().autoPELMLogin();
    if (!started) {
        PlayerInfoModel::Get()->clearPlayerInfoData();
        login.setLoginStatus(LOGIN_STATUS_NONE);
    }
    return started ? 1 : 0;
}

int LogoScene::execute(Msg* msg) {
    if (!msg) return 0;
    if (msg->id == MSG_SDK_LOGIN_RESULT) {
        const bool succeeded = msg->param == SDK_FLAG_SUCCESS || msg->param == SDK_FLAG_NQ_TOKEN_REFRESHED;
        if (succeeded) {
            LoginModel::Get()->awaitServerLogin();
        } else {
            PlayerInfoModel::Get()->clearPlayerInfoData();
            LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
        }
    }
    return 1;
}

void LogoScene::update(float) {
    ++m_tick;
    if (m_tick == kSettingsTick) SettingScene::loadSettingData();
    // Compared for equality, so a further tick cannot leave a second time.
    if (m_tick == kLeavingTick) stopVideoAndGo();
}

void LogoScene::stopVideoAndGo() {
    LoginScene::NextScene next;
    if (!LoginModel::Get()->isLoggedIn()) {
        next.scene = LoginScene::create();
        Director::getInstance().replaceScene(next.scene);
    } else {
        next = LoginScene::openSceneAfterLogin();
        // openSceneAfterLogin leaves the unfinished game in the model. It is cleared here, after
        // the scene has been chosen from it, so that the next scene does not find it again.
        LoginModel::Get()->clearGameReplay();
    }
    if (next.mayLayNotice) layNotice(next.scene);
    SoundManager::getInstance()->playBackgroundMusic();
}
