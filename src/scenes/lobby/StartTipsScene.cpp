/*
 * Shows the login tips and remembers, for the current login type, whether the box against them was
 * ticked. `init` finds the widgets, swaps in the guest text where it applies and registers two
 * widgets whose taps come back through `onBtnEventCallBack`. The close button stores the box's
 * state under the key that `keyFor` picks, then takes the scene off its parent; the back key
 * leaves without storing anything.
 */
#include "scenes/lobby/StartTipsScene.h"

#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "net/IAccount.h"
#include "net/models/LoginModel.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

namespace {

// Kept whole on one line, so that the text can be searched for as it stands.
// clang-format off
constexpr const char* kGuestText = "      您正在使用游客模式进行游戏，游客模式下的游戏数据（包含付费数据）会在删除游戏、更换设备后清空。为了保障您的虚拟财产安全，以及让您获得更完善的游戏体验，我们建议您使用Pim/蓝羽登录进行游戏！";
// clang-format on

}  // namespace

const char* StartTipsScene::keyFor(LoginType type) {
    switch (type) {
        case LOGIN_TYPE_PIM: return "pimLoginNeedTips";
        case LOGIN_TYPE_NQ: return "nqLoginNeedTips";
        case LOGIN_TYPE_GUEST: return "guestLoginNeedTips";
        default: return nullptr;
    }
}

bool StartTipsScene::init() {
    if (!BaseScene::init("LoginTipsUI/loginTips.ExportJson")) return false;
    m_noMoreTips = getNodeByName<CheckBox>("nomoretips");
    m_close = getNodeByName("Button_1598");
    m_boxLabel = getNodeByName("Label_1607");
    // Later code uses these three without a null check, so a layout that lacks one must fail here.
    // The text and the background are optional.
    if (!m_noMoreTips || !m_close || !m_boxLabel) return false;
    m_noMoreTips->setSelected(false);

    if (auto* text = getNodeByName<Text>("tips2")) {
        if (IAccount::get().getLoginType() == LOGIN_TYPE_GUEST) text->setString(kGuestText);
        Utils::setTextMediumFont(text);
    }
    addBtnEventListener(m_close);
    addBtnEventListener(m_boxLabel);
    m_boxLabel->setTouchEnabled(true);
    // Set after the widgets were found, so a scene that fails to load does not count as shown.
    LoginModel::Get()->areTipsShown = true;

    placeForScreen();
    scaleToFitScene(false);
    return true;
}

/// The tips are drawn for the design size, and stand in the middle of a larger screen.
void StartTipsScene::placeForScreen() {
    const Size screen = Director::getInstance().getVisibleSize();
    // Half the surplus goes on each side: a screen 200 wider than the design gives a margin of
    // 100. The card is shifted by it, while the panel is put at it outright.
    const Point margin{(screen.width - kDesignSize.width) / 2, (screen.height - kDesignSize.height) / 2};
    if (Widget* card = getNodeByName("heidi_Copy0")) card->setPosition(card->getPosition() + margin);
    if (Widget* panel = getNodeByName("Panel_1500")) panel->setPositionX(margin.x);
    if (Widget* background = getNodeByName("background"); background && Utils::isiPadAdaptation()) {
        background->setAnchorPoint(kAnchorCentre);
        background->setSize(screen);
        background->setPosition(screen.centre());
        background->setScale(2);
    }
}

void StartTipsScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    if (sender == m_boxLabel) return m_noMoreTips->setSelected(!m_noMoreTips->isSelected());
    if (sender != m_close) return;
    // A login type without a key stores nothing, but the scene still closes.
    if (const char* key = keyFor(IAccount::get().getLoginType())) {
        SettingsStore::setBool(key, m_noMoreTips->isSelected());
    }
    removeFromParent();
}

int StartTipsScene::onKeyBackReleased() {
    removeFromParent();
    return 1;
}
