#pragma once

#include <cstdint>
#include <string>

namespace practice {

/// The head picture of a player, a PNG of a face in colours of the player's own, drawn anew for each.
std::string headPicture(uint32_t uin);

}  // namespace practice
