#pragma once

/// The kind of table a player sits at. The game server uses the same numbers.
enum ZoneId : int {
    ZONE_NONE = -1,
    ZONE_ONLINE = 1,
    ZONE_CONTEST = 2,
    ZONE_RATING = 3,
    ZONE_FRIEND_10 = 4,
    ZONE_FRIEND_20 = 5,
    ZONE_SINGLE = 100,  ///< against three computer players, served inside the app
    ZONE_TUTORIAL = 101,
};

constexpr bool isFriendZone(ZoneId zone) {
    return zone == ZONE_FRIEND_10 || zone == ZONE_FRIEND_20;
}
