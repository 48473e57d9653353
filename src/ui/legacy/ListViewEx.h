#pragma once

#include "engine/widgets/ListView.h"

enum class ScrollviewEventTypeEx { PulledPastTop, PulledPastBottom };

/// A list that tells how far it is being pulled past its top or bottom. No screen uses one.
class ListViewEx : public engine::ListView {
public:
    using PullCallback = std::function<void(engine::Ref* sender, ScrollviewEventTypeEx type, float distance)>;

    /// There is one listener: this replaces the last.
    void addEventListenerScrollViewEx(PullCallback callback) { m_pullCallback = std::move(callback); }
    /// Whether the present drag has gone past the top or the bottom.
    bool isPulled() const { return m_pulled; }

    /// Moves the items, and stops at the edges: only a vertical list can be pulled past them.
    void scrollChildren(engine::Point delta);

    // Null for an empty list.
    engine::Widget* getFirstItem() const { return getItem(0); }
    engine::Widget* getLastItem() const { return getItem(static_cast<int>(getItems().size()) - 1); }

protected:
    engine::Widget* copy() const override { return new ListViewEx(*this); }
    void handleMoveLogic(engine::Point delta) override;
    void handleReleaseLogic() override;

private:
    void reportPull(ScrollviewEventTypeEx type, float distance);

    PullCallback m_pullCallback;
    bool m_pulled = false;
};
