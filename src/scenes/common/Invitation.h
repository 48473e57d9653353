#pragma once

/// Shares the invitation to the player's table with their friends on the platform that they logged in with,
/// Pim or 蓝羽. Gives back null, or, when that app is not installed, what to tell the player.
const char* shareInvitation(bool byPim);
