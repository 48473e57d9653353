#pragma once

#include <cstdint>
#include <string>

namespace practice {

/// The head picture of a player, a PNG of a face in colours of the player's own, drawn anew for each.
std::string headPicture(uint32_t uin);

enum class ContestPictureKind { Tile, Notice };
/// A contest's picture: the tile of the contest centre (520 x 680) or the notice's banner (1120 x 440), in
/// a felt and with a suit of its own. Empty for a contest that the server does not hold (ids 1 to 3).
std::string contestPicture(int contestId, ContestPictureKind kind);

}  // namespace practice
