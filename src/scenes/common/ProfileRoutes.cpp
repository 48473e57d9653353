/*
 * Connects the routes to the panels they open and chooses the panel's kind and its height above
 * the owner. A player's detail reuses an open panel of the right kind, while the friend and
 * own-profile routes add a new one each time.
 */
#include "scenes/common/ProfileRoutes.h"

#include "bridge/BaseGame.h"
#include "scenes/common/MatchPlayerInfoScene.h"
#include "scenes/common/MyInfoScene.h"
#include "scenes/common/PlayerInfoScene.h"
#include "ui/DialogNewScene.h"
#include "ui/Routes.h"

namespace {

// A table's panel lies over all its own pop-ups; the lobby's over its lists.
constexpr int kTablePanelZOrder = 1000;
constexpr int kLobbyPanelZOrder = 100;

template <class Panel>
Panel* addPanel(BaseScene& owner, Panel* panel, int zOrder) {
    // Takes the null of a failed create and hands it on, so that callers need a single check.
    if (!panel) return nullptr;
    // Set before the panel joins the owner's children, so that it knows its owner from the start.
    panel->m_pOwnerScene = &owner;
    owner.addChild(panel, zOrder);
    return panel;
}

/// The owner's open panel of that kind, or a new one. A table keeps one and fills it for each head touched.
template <class Panel>
Panel* panelOf(BaseScene& owner, int zOrder) {
    for (const auto& child : owner.getChildren()) {
        if (auto* open = dynamic_cast<Panel*>(child.get())) return open;
    }
    return addPanel(owner, Panel::create(), zOrder);
}

// The owner's type tells a table from the lobby. Only a table in ZONE_CONTEST gets the contest
// panel; every other case gets the ordinary one.
void openPlayerPanel(BaseScene& owner, const TarenCommProto::TPlayerInfo& player, bool withActions) {
    const bool atTable = dynamic_cast<BaseGame*>(&owner) != nullptr;
    const int zOrder = atTable ? kTablePanelZOrder : kLobbyPanelZOrder;
    if (atTable && BaseGame::zoneID == ZONE_CONTEST) {
        if (auto* panel = panelOf<MatchPlayerInfoScene>(owner, zOrder))
            panel->showPlayerInfo(&player, withActions);
    } else if (auto* panel = panelOf<PlayerInfoScene>(owner, zOrder)) {
        panel->showPlayerInfo(&player, withActions);
    }
}

}  // namespace

void fillProfileRoutes(Routes& routes) {
    routes.openPlayerPanel = &openPlayerPanel;
    routes.openFriendPanel = [](BaseScene& owner, const TarenZoneProto::TGameFriendInfo& friendInfo) {
        if (auto* panel = addPanel(owner, PlayerInfoScene::create(), kLobbyPanelZOrder))
            panel->showPlayerInfoFriend(friendInfo);
    };
    routes.openOwnProfile = [](BaseScene& owner, const TarenCommProto::TPlayerInfo& me) {
        if (auto* panel = addPanel(owner, MyInfoScene::create(), kDialogZOrder)) panel->setDetailInfo(&me);
    };
}
