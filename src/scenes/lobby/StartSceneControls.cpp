#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/session/MsgSDK.h"
#include "scenes/common/SettingScene.h"
#include "scenes/lobby/AboutScene.h"
#include "scenes/lobby/LobbyEvents.h"
#include "scenes/lobby/StartScene.h"
#include "scenes/lobby/XinshouTankuangScene.h"
#include "scenes/table/TableScene.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr int kAboutZOrder = 15;

bool isModeButton(const std::string& name) {
    return name == "Button_begin" || name == "Button_danjichang" || name == "Button_match";
}

void removePopUp(BaseScene* from, BaseScene* lobby) {
    if (from && from != lobby) from->removeFromParent();
}

}  // namespace

void StartScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget || type != TouchEventType::Ended) return;
    const std::string& name = widget->getName();
    if (isModeButton(name)) return onModeButton(*widget);

    if (name == "Button_shezhi") return onClickSetting();
    if (name == "Button_huigu") return Routes::get().openSavedDeals(*this, false);
    if (name == "Button_xinshouJC") return enterGame(ZONE_TUTORIAL);
    if (name == "Button_paihangbang") {
        MsgSDK::Get()->requestRanktList(2);
        return Routes::get().openRankList(*this);
    }
    if (name == "ImageView_icon") return onClickFace();
    if (name == "Button_email") return onClickMail();
}

void StartScene::onModeButton(Widget& button) {
    // The scene is replaced at the end of this frame; a second tap before then must not start another mode.
    if (m_bBusy) return;
    m_bBusy = true;
    const std::string& name = button.getName();
    if (name == "Button_begin") return enterGame(ZONE_ONLINE);
    if (name == "Button_danjichang") {
        m_bBusy = false;
        return enterGame(ZONE_SINGLE);
    }
    leaveFor(Routes::get().openContestCentre);
}

void StartScene::enterGame(ZoneId zone) {
    BaseGame::zoneID = zone;
    if (isFriendZone(zone)) {
        MsgSDK::Get()->requestCreateTable(zone, GameInfoModel::INVITE_PASSWORD());
    } else if (zone != ZONE_TUTORIAL) {
        MsgSDK::Get()->requestSitTable(zone);
    }
    if (zone == ZONE_SINGLE) MsgSDK::Get()->requestEnterPVE();
    leaveFor([zone] { Routes::get().openTable(zone); });
}

void StartScene::onClickSetting() {
    if (!SettingScene::m_bShow) Routes::get().openSettings(*this, false);
}

void StartScene::onClickFace() {
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    if (me.tUserID.uUin != 0) Routes::get().openOwnProfile(*this, me);
}

void StartScene::onClickMail() {
    PlayerInfoModel::Get()->isResultShownAtContestEnd = false;
    const TarenCommProto::TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    Routes::get().openContestMail(*this, me.sName, me.sHeadUrl, LoginModel::Get()->getUin(),
                                  Utils::getDateString());
    MatchInfoModel::Get()->isResultReceived = false;
    if (m_email) {
        m_email->stopAllActions();
        offer(m_email, false);
    }
}

void StartScene::openAbout() {
    if (AboutScene* about = AboutScene::create()) {
        about->m_pOwnerScene = this;
        addChild(about, kAboutZOrder);
    }
}

void StartScene::switchAccount() {
    MsgSDK::Get()->requestLogout();
    m_profile->hideNick();
    LoginModel::Get()->areTipsShown = false;
    leaveFor([] { Routes::get().openLogin(""); });
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

void StartScene::notifyEvent(BaseScene* from, int event, int result) {
    BaseScene::notifyEvent(from, event, result);
    if (result == DLG_RESULT_SWITCH_ACCOUNT) return switchAccount();

    switch (event) {
        case DLG_EVT_CONFIRM_EXIT_GAME:
            if (result == DLG_RESULT_BUTTON2) return Director::getInstance().end();
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_BACK_KEY) m_dialog.close();
            return;

        case DLG_EVT_PROFILE_CLOSED:
        case DLG_EVT_OTHER_PROFILE_CLOSED:
        case lobby_event::kSettingsClosed: return removePopUp(from, this);
        case DLG_EVT_OPEN_HELP: removePopUp(from, this); return Routes::get().openHelp(*this);
        case DLG_EVT_OPEN_FEEDBACK: removePopUp(from, this); return Routes::get().openFeedback(*this);
        case lobby_event::kOpenAbout: removePopUp(from, this); return openAbout();
        case DLG_EVT_POPUP_CLOSE:
        case DLG_EVT_POPUP_BACK:
            removePopUp(from, this);
            if (m_bReopenSetting) onClickSetting();
            return;

        case DLG_EVT_TABLE_DISSOLVED:
            if (result == DLG_RESULT_BUTTON1 || result == DLG_RESULT_DISMISS) m_dialog.close();
            return;
        default: return m_reconnection.notifyEvent(event, result);
    }
}

int StartScene::onKeyBackReleased() {
    if (m_dialog.isOpen()) {
        m_dialog.close();
    } else {
        m_dialog.open(DLG_STYLE_CONFIRM, DLG_EVT_CONFIRM_EXIT_GAME, "是否退出游戏?");
    }
    return 1;
}
