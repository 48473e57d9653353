#pragma once

#include "scenes/common/PlayerDetailPanel.h"

/// The detail of a player at a contest table: contest points and their level, skill, rounds, abandoned
/// rounds and the contest coins, with the follow buttons, which a watcher never has.
class MatchPlayerInfoScene : public PlayerDetailPanel {
public:
    /// Null when the layout cannot be loaded.
    static MatchPlayerInfoScene* create();

    MatchPlayerInfoScene() : PlayerDetailPanel(true) {}
    bool init() override { return initPanel("RoomOtherUI/UserDetailMatch.ExportJson"); }

protected:
    void fillFigures(const TPlayerInfo& info) override;
    const char* nickName() const override { return "Label_nickNum"; }
};
