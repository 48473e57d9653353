#pragma once

#include <stdexcept>
#include <string>

/// For the programs around the game, which give up with a sentence for the user. The game itself does not
/// throw.
template <class Error = std::runtime_error>
void require(bool condition, const std::string& complaint) {
    if (!condition) throw Error(complaint);
}
