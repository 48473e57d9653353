#pragma once

#include "ui/AnimationBox.h"

/// The spinner that turns while the player waits.
class Loading : public AnimationBox {
public:
    Loading() : AnimationBox("loading") {}

    /// Adds one, centred on the point, over everything else in the parent. Null without a parent.
    static Loading* showLoading(engine::Node* parent, engine::Point at);
    /// Removes the spinner, if there is one, and clears the pointer.
    static void delLoading(Loading*& spinner);
};
