#include "bridge/result/XinShouGameOver.h"

#include "bridge/BaseGame.h"
#include "net/session/MsgSDK.h"
#include "ui/Routes.h"

namespace {

/// The zone is the table's before anything is asked for it, as the table reads it from the start.
void openTable(ZoneId zone) {
    BaseGame::zoneID = zone;
    if (zone == ZONE_ONLINE) MsgSDK::Get()->requestSitTable(zone);
    Routes::get().openTable(zone);
}

}  // namespace

bool XinShouGameOver::init() {
    if (!gameOver::init("GameEndAndShare/GameEndNew_XSJC.ExportJson")) return false;
    hookButtons({"Button_again", "Button_begin"});
    return true;
}

void XinShouGameOver::touchedEvent(engine::Ref* sender, engine::TouchEventType type) {
    const std::string name = buttonName(sender, type);
    if (name == "Button_again") return openTable(ZONE_TUTORIAL);
    if (name == "Button_begin") return openTable(ZONE_ONLINE);
    gameOver::touchedEvent(sender, type);
}
