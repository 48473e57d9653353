#pragma once

#include <functional>
#include <span>

#include "engine/scene/Node.h"
#include "rules/Cards.h"
#include "rules/Seats.h"

/// Deals one seat's cards, one by one, from the middle of the window to where its hand view will show them.
/// It must stand where that view does.
class KfzAnimSend : public engine::Node {
public:
    using Callback = std::function<void(KfzAnimSend&)>;

    explicit KfzAnimSend(ViewId view) : m_view(view) {}

    /// Replaces any earlier deal. The cards stay after `onFinished`, until they are cleared.
    void sendPoker(std::span<const CardByte> cards, float delay, Callback onFinished);
    /// Removes the cards. No callback follows.
    void clearPoker();
    bool hasLanded() const { return m_cardsToLand == 0; }

private:
    void finish(float);

    const ViewId m_view;
    Callback m_onFinished;
    int m_cardsToLand = 0;
};
