#include "bridge/result/XinShouGameOver.h"

#include "net/session/MsgSDK.h"
#include "ui/Routes.h"
#include "ui/Widgets.h"

bool XinShouGameOver::init() {
    if (!gameOver::init("GameEndAndShare/GameEndNew_XSJC.ExportJson")) return false;
    onTap(getNodeByName("Button_again"), [] { Routes::get().openTable(ZONE_TUTORIAL); });
    onTap(getNodeByName("Button_begin"), [] {
        MsgSDK::Get()->requestSitTable(ZONE_ONLINE);
        Routes::get().openTable(ZONE_ONLINE);
    });
    return true;
}
