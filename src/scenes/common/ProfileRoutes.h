#pragma once

struct Routes;

/// Leads the routes to the profile panels: a player's detail from a table's seat or a friend row, and the
/// player's own profile.
void fillProfileRoutes(Routes& routes);
