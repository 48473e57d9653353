/*
 * Shows one of two beginner pop-ups, picked by the kind it is created with. `init` refuses an
 * unknown kind, loads the matching layout, lays a mask over the screen and wires two buttons: one
 * closes the pop-up, the other goes to a table through `openTable`.
 */
#include "scenes/lobby/XinshouTankuangScene.h"

#include "bridge/BaseGame.h"
#include "engine/scene/Director.h"
#include "net/session/MsgSDK.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"
#include "util/DownloadManger.h"
#include "util/Utils.h"

using namespace engine;

namespace {

// Names that belong together: mask and panel are looked up in the layout given here, so a mixed
// set would leave them unplaced.
struct Look {
    const char* layout;
    const char* mask;
    const char* panel;
};

void openTable(ZoneId zone) {
    // Torn down before the table opens, so a pointer taken earlier from the shared manager must
    // not be used after this.
    DownloadManger::destroyDownloadManger();
    Routes::get().openTable(zone);
}

}  // namespace

bool XinshouTankuangScene::init() {
    const bool isFirst = m_kind == BEGINNER_POPUP_FIRST_LOGIN;
    // Checked before the layout is chosen, because the choice below treats whatever is not the
    // first kind as the second.
    if (!isFirst && m_kind != BEGINNER_POPUP_AFTER_TUTORIAL) return false;
    const Look look =
        isFirst ? Look{"bridge_tanchukuang/XinShouJC_tankuang1.ExportJson", "Panel_mengBan1", "comm_bg1"}
                : Look{"bridge_tanchukuang/XinShouJC_tankuang2.ExportJson", "Panel_mengBan2", "comm_bg2"};
    if (!BaseScene::init(look.layout)) return false;

    const Size screen = Director::getInstance().getVisibleSize();
    if (Widget* mask = getNodeByName(look.mask)) {
        // It swallows the touches around the panel.
        mask->setAnchorPoint(kAnchorCentre);
        mask->setPosition(screen.centre());
        if (Utils::isiPadAdaptation()) mask->setSize(screen);
        mask->setScale(2);
        mask->setTouchEnabled(true);
        mask->setTouchCallback([](Ref*, TouchEventType) {});
    }
    if (Widget* panel = getNodeByName(look.panel)) panel->setPosition(screen.centre());

    if (isFirst) {
        onTap(getNodeByName("tipBtn1"), [] { openTable(ZONE_TUTORIAL); });
        onTap(getNodeByName("tipBtn2"), [this] { close(); });
    } else {
        onTap(getNodeByName("tipBtn3"), [this] { close(); });
        onTap(getNodeByName("tipBtn4"), [] {
            // The zone is set and the seat requested before the table opens. The tutorial above
            // needs neither step.
            BaseGame::zoneID = ZONE_ONLINE;
            MsgSDK::Get()->requestSitTable(ZONE_ONLINE);
            openTable(ZONE_ONLINE);
        });
    }
    scaleToFitScene(false);
    return true;
}

void XinshouTankuangScene::close() {
    removeFromParent();
}

int XinshouTankuangScene::onKeyBackReleased() {
    close();
    return 1;
}
