#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

enum class ListViewEventType { SelectionBegan, SelectionEnded, SelectionCancelled };

/// A scroll view that lines up its child widgets, the items, one after another; a hidden item keeps its room.
/// A touch on an item selects it, unless a touchable widget in the item takes the touch.
class ListView : public ScrollView {
public:
    /// Where items lie across the list: Start is the left or the top.
    enum class Gravity { Start, Centre, End };
    using Callback = std::function<void(Ref* sender, ListViewEventType type)>;

    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);

    std::vector<Widget*> getItems() const;
    /// Null outside the list.
    Widget* getItem(int index) const;
    /// The item that was touched last; -1 for none.
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectionCallback(Callback callback) { m_selectionCallback = std::move(callback); }

    bool touchBegan(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    Widget* copy() const override { return new ListView(*this); }
    void onResized() override { lineUp(); }
    void onChildrenChanged() override { lineUp(); }
    void onDragBegan() override { finishSelection(ListViewEventType::SelectionCancelled); }
    void onTapped() override { finishSelection(ListViewEventType::SelectionEnded); }

private:
    void lineUp();
    void finishSelection(ListViewEventType how);

    Gravity m_gravity = Gravity::Centre;
    float m_margin = 0;
    int m_selectedIndex = -1;
    bool m_selecting = false;
    Callback m_selectionCallback;
};

}  // namespace engine
