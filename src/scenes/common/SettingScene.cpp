/*
 * Shows the settings panel and keeps the player's switches and volumes in step with the settings
 * store. init loads and applies them, refreshUI copies them to the check boxes, and onSwitch
 * writes each change back at once; the destructor saves once more. Closing and the community page
 * are handled here, while help, feedback and the account switch are reported to the owner.
 */
#include "scenes/common/SettingScene.h"

#include "account/ManagePelm.h"
#include "core/Deployment.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "net/models/InviteModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PlayerInfoModel.h"
#include "ui/DialogIds.h"
#include "ui/Widgets.h"
#include "ui/popups/HelpNewScene.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

// Stands in for either volume when the store holds none.
constexpr float kDefaultVolume = 50;
constexpr float kOpeningSeconds = 0.3f;
constexpr int kNickHanzi = 15;
// Sent with events that need no result. kNoEvent is its counterpart for the account switch, which
// is told by the result alone.
constexpr int kNoResult = -1;
constexpr int kNoEvent = 0;

// Ties a storage key to a member of PlayerSettings. Loading and saving walk the same table, so a
// new switch needs just one entry there. Changing a key loses the stored choice, and the switch
// comes back as on.
struct BoolKey {
    const char* key;
    bool PlayerSettings::*value;
};

// Every switch that is kept, with the key it is kept under. Each defaults to on.
constexpr BoolKey kSwitches[] = {
    {"bgSound", &PlayerSettings::bgSound},      {"effectSound", &PlayerSettings::effectSound},
    {"cs_goTips", &PlayerSettings::goTips},     {"cs_showLine", &PlayerSettings::showLine},
    {"cs_saveData", &PlayerSettings::saveData}, {"cs_consultTime", &PlayerSettings::consultTime},
    {"cs_vibrate", &PlayerSettings::vibrate},   {"cs_bgSoundAndEffect", &PlayerSettings::bgSoundAndEffect},
};
constexpr const char* kMusicVolumeKey = "sound";
constexpr const char* kEffectsVolumeKey = "cs_effect";

}  // namespace

// The flag is kept outside the instance, as it is set before one exists. Each call replaces it,
// and setAccountState reads it later.
SettingScene* SettingScene::create(bool canChangePim) {
    isCanchangePim = canChangePim;
    return engine::create<SettingScene>();
}

SettingScene::~SettingScene() {
    m_bShow = false;
    saveSettingData();
}

void SettingScene::loadSettingData() {
    for (const BoolKey& each : kSwitches)
        PlayerSettings::get().*each.value = SettingsStore::getBool(each.key, true);
    sound = SettingsStore::getFloat(kMusicVolumeKey, kDefaultVolume);
    effect = SettingsStore::getFloat(kEffectsVolumeKey, kDefaultVolume);
    applyVolumes();
}

// The flush comes after all values are set, so that one write covers the switches and both
// volumes.
void SettingScene::saveSettingData() {
    for (const BoolKey& each : kSwitches) SettingsStore::setBool(each.key, PlayerSettings::get().*each.value);
    SettingsStore::setFloat(kMusicVolumeKey, sound);
    SettingsStore::setFloat(kEffectsVolumeKey, effect);
    applyVolumes();
    SettingsStore::flush();
}

// A switch that is off mutes without touching the chosen volume. With sound at 50 and bgSound off,
// 0 is applied but 50 is saved, so switching on again restores 50.
void SettingScene::applyVolumes() {
    SetBackgoundMusicVolume(bgSound ? sound : 0);
    SetSoundEffectVolume(effectSound ? effect : 0);
}

bool SettingScene::init() {
    if (!BaseScene::init("SetCenterUI/SetCenter.ExportJson")) return false;
    if (Widget* panel = getNodeByName("Panel_set")) {
        centreOnScreen(panel);
        panel->setTouchEnabled(true);
        panel->setScale(0);
        panel->runAction(act::scaleTo(kOpeningSeconds, 1, Ease::BackOut));
    }
    SoundManager::getInstance()->playShow();
    coverScreen(getNodeByName("Panel_mengBan"));
    // Has to run before refreshUI, which takes the state of the boxes from the loaded switches.
    loadSettingData();

    for (const char* name : {"Button_close", "Button_change", "Button_helpIn", "Button_buLuo",
                             "Button_yiJian", "bangzhu_bg", "bangzhu_bg_Copy0", "yijianFanKui_bg"}) {
        // Some entries are a button and the background behind it, which onBtnEventCallBack treats
        // alike. A name that the layout lacks is skipped.
        Widget* widget = getNodeByName(name);
        if (!widget) continue;
        widget->setTouchEnabled(true);
        addBtnEventListener(widget);
    }
    for (const char* name : {"CheckBox_1", "CheckBox_2", "CheckBox_3"}) {
        if (auto* box = getNodeByName<CheckBox>(name)) {
            box->setCheckCallback([this](Ref* sender, CheckBoxEventType type) {
                onSwitch(dynamic_cast<Widget*>(sender), type == CheckBoxEventType::Selected);
            });
        }
    }
    // Hidden until setAccountState has a text for it, so that the layout's own text is not seen.
    setShown(getNodeByName("Label_nick"), false);
    setText(getNodeByName<Text>("Label_banben"), Utils::getVersionName());
    scaleToFitScene(false);
    return true;
}

void SettingScene::layoutAfterVisit(EventCustom*) {
    refreshUI();
}

void SettingScene::refreshUI() {
    // The pairing of boxes and switches must match the one in onSwitch, or a touch would change a
    // different setting from the one shown.
    const std::pair<const char*, bool> boxes[] = {
        {"CheckBox_1", bgSound}, {"CheckBox_2", effectSound}, {"CheckBox_3", vibrate}};
    for (const auto& [name, on] : boxes) {
        if (auto* box = getNodeByName<CheckBox>(name)) box->setSelected(on);
    }
    setAccountState();
}

// Writes the login status or the player's name, and enables the change button to suit. A guest may
// always change the account, a logged-in player only if create was told so, and nobody while
// logged out or logging in.
void SettingScene::setAccountState() {
    auto* nick = getNodeByName<Text>("Label_nick");
    setShown(nick, true);
    Widget* change = getNodeByName("Button_change");
    const auto offerChange = [change](bool offered) {
        if (change) change->setEnabled(offered);
    };
    switch (LoginModel::Get()->getLoginStatus()) {
        case LOGIN_STATUS_NONE: setText(nick, "未登录"); return offerChange(false);
        case LOGIN_STATUS_LOGGING_IN: setText(nick, "正在登录"); return offerChange(false);
        case LOGIN_STATUS_LOGGED_IN:
            setText(nick, StringHelper::clipStringByHanziNumber(PlayerInfoModel::Get()->getMyInfo().sName,
                                                                nick, kNickHanzi));
            return offerChange(isCanchangePim);
        case LOGIN_STATUS_GUEST:
            setText(nick, StringHelper::clipStringByHanziNumber(PlayerInfoModel::Get()->getMyInfo().sName,
                                                                nick, kNickHanzi));
            return offerChange(true);
    }
}

// Withdraws the change button whatever the argument is.
void SettingScene::getGameState(bool) {
    offer(getNodeByName("Button_change"), false);
}

int SettingScene::onKeyBackReleased() {
    removeFromParent();
    return 1;
}

void SettingScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    const std::string& name = widget->getName();
    if (name == "Button_close") {
        // Removal may destroy the panel, so nothing after this may touch its members.
        removeFromParent();
    } else if (name == "Button_change") {
        // The invite that woke the app is dropped before the switch, so that it does not carry
        // over to the next account.
        InviteModel::Get()->clearWakeupInviteInfo();
        InviteModel::Get()->setWakeupOpenId("");
        notifyEvent(this, kNoEvent, DLG_RESULT_SWITCH_ACCOUNT);
    } else if (name == "Button_helpIn" || name == "bangzhu_bg") {
        notifyEvent(this, DLG_EVT_OPEN_HELP, kNoResult);
    } else if (name == "Button_yiJian" || name == "yijianFanKui_bg") {
        notifyEvent(this, DLG_EVT_OPEN_FEEDBACK, kNoResult);
    } else if (name == "Button_buLuo" || name == "bangzhu_bg_Copy0") {
        openCommunityPage();
    }
}

void SettingScene::onSwitch(Widget* box, bool on) {
    if (!box) return;
    const std::string& name = box->getName();
    if (name == "CheckBox_1") bgSound = on;
    if (name == "CheckBox_2") effectSound = on;
    if (name == "CheckBox_3") vibrate = on;
    // Saved, with the volumes, first: the owner may close the panel when it hears.
    const bool allOff = !bgSound && !effectSound;
    const bool allOn = bgSound && effectSound;
    // With only one of the two sounds on, bgSoundAndEffect keeps its former value and the owner
    // hears nothing. Music and effects both on set it to true, both off to false.
    if (allOff || allOn) bgSoundAndEffect = allOn;
    saveSettingData();
    if (allOff) notifyEvent(this, DLG_EVT_ALL_SOUND_OFF, kNoResult);
    if (allOn) notifyEvent(this, DLG_EVT_ALL_SOUND_ON, kNoResult);
}

/// In the platform's browser, which the player closes there: nothing is laid over the game.
void SettingScene::openCommunityPage() {
    ManagePelm::Get().OpenUrl(Deployment::get().communityUrl.c_str());
}

// The help page becomes a sibling of this panel, not its child, so it stays open if the settings
// close. Without a parent there is nowhere to put it and nothing happens.
void SettingScene::showHelpScene() {
    if (!getParent()) return;
    if (HelpNewScene* help = HelpNewScene::create()) {
        help->m_pOwnerScene = dynamic_cast<BaseScene*>(getParent());
        getParent()->addChild(help, kHelpZOrder);
    }
}

// Sets the two sounds and their joint switch to the same value, then saves and applies them.
void SettingScene::setBgSoundAndEffect(bool on) {
    bgSound = effectSound = bgSoundAndEffect = on;
    saveSettingData();
}

// Works out the joint switch from the two values passed in, without changing bgSound or
// effectSound. Music on with effects off leaves it as it was. One of the two buttons is then shown
// and the other hidden, so they never appear together.
void SettingScene::updateSoundSet(Button* allOn, Button* allOff, bool music, bool effects) {
    if (music && effects) bgSoundAndEffect = true;
    if (!music && !effects) bgSoundAndEffect = false;
    setShown(allOn, bgSoundAndEffect);
    setShown(allOff, !bgSoundAndEffect);
    saveSettingData();
}
