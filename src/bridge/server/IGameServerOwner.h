#pragma once

#include "bridge/server/GsPlayerInfo.h"
#include "rules/ZoneId.h"
#include "rules/messages/Codec.h"

/// All that the in-app table server needs of the app. The server's constructor already calls
/// `getZone`, `getUser` and `onPlayerSeated`.
class IGameServerOwner {
public:
    virtual ~IGameServerOwner() = default;

    virtual ZoneId getZone() const = 0;
    /// The logged-in player; the server fills in the seat.
    virtual GsPlayerInfo getUser() const = 0;
    /// Called once for each seat, the user's first.
    virtual void onPlayerSeated(const GsPlayerInfo& player) = 0;
    /// A message for the user. From in here the owner may send a request, start the next board or destroy
    /// the server; the bytes stay good all the same.
    virtual void onServerMessage(GameBytesView message) = 0;
};
