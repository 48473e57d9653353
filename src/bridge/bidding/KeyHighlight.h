#pragma once

#include <string>

#include "engine/scene/Node.h"

/// Two glows that flash in turn round a key of the bidding box. Add it beneath the keys.
class KeyHighlight : public engine::Node {
public:
    KeyHighlight(const std::string& firstGlow, const std::string& secondGlow);

    /// Null hides it.
    void showAt(const engine::Node* key);
};
