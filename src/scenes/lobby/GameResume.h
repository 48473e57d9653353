#pragma once

#include "rules/ZoneId.h"

namespace engine {
class Scene;
}

/// How the screens outside the tables, the login, the lobby and the contest centre, take the player back to a
/// game that they were away from.
namespace resume {

/// Whether the player came to the table that they were at by following a friend.
bool isFollowing();
/// Opens the table of a game that was left unfinished; the table asks the server for it. A contest's table
/// is told its contest, when the login named it. Returns the table, on which a notice may be laid.
engine::Scene* openTable(ZoneId zone, int contestId = -1);
/// Looks on again at the table of the friend whom the player follows.
void watchAgain(ZoneId zone);

}  // namespace resume
