#pragma once

#include <optional>

#include "bridge/adapters/IGameMsg.h"
#include "bridge/server/GameServerSink.h"

/// The adapter of the game against the computer and of the tutorial. It owns the in-app table server, whose
/// answers reach the scene before the request returns, and holds the table model's local table. Once a newer
/// adapter has taken the model over, the scene hears no more from this one.
class SingleGameMsg : public IGameMsg, private IGameServerOwner {
public:
    /// Seats the user at seat 0 of a clean table, and three computer players. `BaseGame::zoneID` says
    /// whether it is the tutorial's.
    explicit SingleGameMsg(BaseGame* scene);
    ~SingleGameMsg() override;

    void gameBegin() override { m_server->onGameStart(); }

private:
    void send(GameBytesView request) override;
    bool holdsTable() const;

    ZoneId getZone() const override { return m_zone; }
    GsPlayerInfo getUser() const override;
    void onPlayerSeated(const GsPlayerInfo& player) override;
    void onServerMessage(GameBytesView message) override;

    const ZoneId m_zone;
    std::optional<GameServerSink> m_server;
};
