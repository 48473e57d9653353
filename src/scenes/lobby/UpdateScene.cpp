/*
 * Shows a prompt for a new version, in a forced or an optional form that differ in layout, text
 * and ways out. `init` builds it and wires the buttons: one leads to `update`, which passes the
 * address chosen by `addressFor` to the platform helper. The other quits the app when forced;
 * otherwise it ends in `cancel`, as do the close button and the back key.
 */
#include "scenes/lobby/UpdateScene.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "net/update/CUpdateGameHelper.h"
#include "ui/DialogPanel.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

bool UpdateScene::init() {
    if (!BaseScene::init(nullptr)) return false;
    m_pRootWidget = loadLayout(m_forced ? "bridge_tanchukuang/tanchukuang9.ExportJson"
                                        : "bridge_tanchukuang/tanchukuang8.ExportJson");
    if (!m_pRootWidget) return false;
    addChild(m_pRootWidget);

    const Size screen = Director::getInstance().getVisibleSize();
    // The width is a divisor, so a widget without one is left unscaled. One 100 wide on a screen
    // of 1280 is stretched 12.8 times.
    if (Widget* dim = getNodeByName("comm_bg2"); dim && dim->getContentSize().width > 0) {
        dim->setScale(screen.width / dim->getContentSize().width,
                      screen.height / dim->getContentSize().height);
    }

    const UpdateInfo* info = CUpdateGameHelper::Get()->getUpdateInfo();
    std::string text = info ? (m_forced ? info->mustUpdateComment : info->normalUpdateComment) : "";
    // A missing description and an empty comment both end in the built-in text.
    if (text.empty()) text = m_forced ? "您的版本过久，请立即更新" : "发现游戏新版本，是否立即更新？";
    setText(getNodeByName<Text>("comm_label1"), text);
    setShown(getNodeByName("comm_label2"), false);
    setShown(getNodeByName("comm_label3"), false);
    // Has to follow the text and the hidden labels, since the panel is fitted to what is then
    // shown.
    fitPanelToText(*m_pRootWidget);

    onTap(getNodeByName("comm_btn2"), [this] { update(); });
    onTap(getNodeByName("comm_btn1"), [this] { m_forced ? Director::getInstance().end() : cancel(); });
    Widget* close = getNodeByName("comm_close");
    if (m_forced) {
        offer(close, false);
    } else {
        onTap(close, [this] { cancel(); });
    }
    return true;
}

std::string UpdateScene::addressFor(const std::string& version) {
    const CUpdateGameHelper& helper = *CUpdateGameHelper::Get();
    const UpdateInfo* info = helper.getUpdateInfo();
    if (!info) return {};
    // Versions and addresses are matched by index. With two versions but one address, the second
    // version has index 1, which is out of range, and gets the general address instead.
    const auto patch = std::ranges::find(info->patchVersions, version);
    const auto index = static_cast<size_t>(patch - info->patchVersions.begin());
    if (patch != info->patchVersions.end() && index < info->patchUrls.size()) return info->patchUrls[index];
    return helper.getUpdateUrl();
}

/// The Java half downloads and installs it; the prompt stays, in case that fails.
void UpdateScene::update() const {
    if (!CUpdateGameHelper::Get()->getUpdateInfo()) return;
    Utils::updateGameApp(addressFor(Utils::getVersionName()), m_forced);
}

void UpdateScene::cancel() {
    // The flag lives in the shared helper and outlasts this scene; removing the scene alone would
    // leave the decision pending.
    CUpdateGameHelper::Get()->setisDecidingUpdate(false);
    removeFromParent();
}

int UpdateScene::onKeyBackReleased() {
    // Under a forced update there is nothing to go back to, so the key does nothing.
    if (!m_forced) cancel();
    return 1;
}
