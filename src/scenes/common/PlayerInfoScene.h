#pragma once

#include "net/proto/FriendsProto.h"
#include "scenes/common/PlayerDetailPanel.h"

/// The detail of a player from a friend row of the lobby or a seat of a table: points, level and the online
/// record, with a follow or an unfollow button when the relation allows it.
class PlayerInfoScene : public PlayerDetailPanel {
public:
    /// Null when the layout cannot be loaded.
    static PlayerInfoScene* create();

    PlayerInfoScene() : PlayerDetailPanel(false) {}
    bool init() override { return initPanel("RoomOtherUI/UserDetail.ExportJson"); }

    // No screen shows an entry of the friends' ranking yet.
    using PlayerDetailPanel::showPlayerInfoRank;

protected:
    void fillFigures(const TPlayerInfo& info) override;
    const char* nickName() const override { return "Label_nick"; }
};
