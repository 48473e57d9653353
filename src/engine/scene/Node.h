#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Painter;

/// The finger, in world coordinates.
struct Touch {
    Point location;
    Point previous;
    Point start;
};

/// One element of the scene graph. It owns its children, which are placed from its bottom left corner,
/// share its tint and opacity, and are drawn over it (under it when their z-order is negative).
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<RefPtr<Node>>;

    Node() = default;
    ~Node() override;
    /// The second step of `engine::create`.
    virtual bool init() { return true; }

    // The tree. A null child is ignored, and one that has another parent leaves it first.

    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Takes the node out and ends the timers and actions of all in it.
    void removeFromParent();
    /// Takes the node out; its timers and actions go on when it is added again.
    void detachFromParent();
    void removeAllChildren();
    Node* getParent() const { return m_parent; }
    /// In drawing order: those on top last, then by z-order, then by arrival.
    const Children& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// This node, or the first below it at any depth, that has the name or tag; null unless it is a T.
    template <class T = Node, class Key>
    T* seek(const Key& nameOrTag) {
        return dynamic_cast<T*>(seekNode(nameOrTag));
    }

    void setName(std::string name) { m_own.name = std::move(name); }
    const std::string& getName() const { return m_own.name; }
    void setTag(int tag) { m_own.tag = tag; }
    int getTag() const { return m_own.tag; }
    void setZOrder(int zOrder);
    int getZOrder() const { return m_own.zOrder; }
    /// A node on top lies over every sibling that is not, whatever their z-orders; among themselves such
    /// nodes keep to theirs. It is for what must be seen and answered over all else that the parent holds.
    void setOnTop(bool onTop);
    bool isOnTop() const { return m_own.onTop; }

    // Geometry. The anchor is a share of the content size: the point that lies at the position, and
    // about which the node turns and scales. Degrees are clockwise.

    void setPosition(Point position) { m_own.position = position; }
    void setPositionX(float x) { m_own.position.x = x; }
    void setPositionY(float y) { m_own.position.y = y; }
    Point getPosition() const { return m_own.position; }
    void setAnchorPoint(Point anchor) { m_own.anchor = anchor; }
    Point getAnchorPoint() const { return m_own.anchor; }
    void setContentSize(Size size);
    Size getContentSize() const { return m_own.size; }
    Rect getContentBox() const { return Rect::of(m_own.size); }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { m_own.scale = {x, y}; }
    /// Scales evenly to the least size that covers the area.
    void scaleToCover(Size area);
    float getScaleX() const { return m_own.scale.x; }
    float getScaleY() const { return m_own.scale.y; }
    void setRotation(float degrees) { m_own.rotation = degrees; }
    float getRotation() const { return m_own.rotation; }
    /// Slants the node so that its level lines rise by that angle.
    void setSkewY(float degrees) { m_own.skewY = degrees; }

    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const { return toParent().bounds(getContentBox()); }
    Rect getWorldBox() const { return toWorld().bounds(getContentBox()); }
    Point getWorldPosition() const;
    Point convertToWorldSpace(Point local) const { return toWorld().apply(local); }
    Point convertToNodeSpace(Point world) const;
    bool hitTest(Point world) const;

    // Looks.

    void setVisible(bool visible) { m_own.visible = visible; }
    /// The node's own flag, whatever its ancestors have.
    bool isVisible() const { return m_own.visible; }
    /// Visible and not scaled to nothing. A node that is not hides all below it, and none gets a touch.
    bool isDrawn() const { return m_own.visible && m_own.scale.x != 0 && m_own.scale.y != 0; }
    void setColor(Color3B tint) { m_own.tint = Color4B::of(tint, m_own.tint.a); }
    void setOpacity(uint8_t opacity) { m_own.tint.a = opacity; }
    uint8_t getOpacity() const { return m_own.tint.a; }
    /// Children are then neither drawn nor touched outside the content box.
    void setClipsChildren(bool clips) { m_own.clipsChildren = clips; }
    bool clipsChildren() const { return m_own.clipsChildren; }
    /// Draws this node and all below it.
    void visit(const Painter& parent) const;

    // Time. Timers and actions run only while the node is in the running scene.

    template <class T>
    void schedule(Scheduler::Method<T> method, float interval = kEveryFrame) {
        Scheduler::getInstance().schedule(static_cast<T*>(this), method, interval,
                                          Scheduler::Runs::WhileShown);
    }
    template <class T>
    void scheduleOnce(Scheduler::Method<T> method, float delay) {
        Scheduler::getInstance().scheduleOnce(static_cast<T*>(this), method, delay,
                                              Scheduler::Runs::WhileShown);
    }
    template <class T>
    void unschedule(Scheduler::Method<T> method) {
        Scheduler::getInstance().unschedule(this, method);
    }
    void unscheduleAll() { Scheduler::getInstance().unscheduleAll(this); }
    void runAction(ActionPtr action) { Scheduler::getInstance().runAction(this, std::move(action)); }
    void stopAllActions() { Scheduler::getInstance().stopAllActions(this); }
    /// For a node that schedules it.
    virtual void update(float /*seconds*/) {}

    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }

    // Touches. A new one is offered to the touch-enabled nodes from the top down, wherever it lies,
    // and the first whose `touchBegan` takes it gets the rest of it.

    void setTouchEnabled(bool enabled) { m_own.touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_own.touchEnabled; }
    virtual bool touchBegan(const Touch& touch) { return hitTest(touch.location); }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// Asked at each move of a touch that a node below this one holds. On true that node's touch is
    /// cancelled and this one gets the rest: that is how a list scrolls from a button in it.
    virtual bool takesOverTouch(const Touch&) { return false; }

protected:
    /// Copies the node's own properties, and not its place in the tree, its timers or its actions.
    Node(const Node& other) : Ref(other), m_own(other.m_own) {}

    virtual void draw(Painter&) const {}
    /// The node has joined the running scene; its children are about to.
    virtual void onEnter() {}
    /// The node and all below it have joined the running scene.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}
    virtual void onResized() {}
    /// A child came, went, or changed its size.
    virtual void onChildrenChanged() {}

    /// Shifts all children together.
    void setChildOffset(Point offset) { m_own.childOffset = offset; }
    Point getChildOffset() const { return m_own.childOffset; }

private:
    friend class Director;

    struct Properties {
        std::string name;
        int tag = kNoTag;
        int zOrder = 0;
        Point position;
        Point anchor;
        Size size;
        Point scale{1, 1};
        float rotation = 0;
        float skewY = 0;
        Point childOffset;
        Color4B tint;
        bool visible = true;
        bool clipsChildren = false;
        bool touchEnabled = false;
        bool onTop = false;
    };

    Node* seekNode(std::string_view name);
    Node* seekNode(int tag);
    void insertInOrder(RefPtr<Node> child);
    /// Moves the node among its siblings after its order has changed.
    void takeNewPlace();
    Transform toParent() const;
    Transform toWorld() const;
    void enter();
    void exit();
    void cleanup();

    Properties m_own;
    Node* m_parent = nullptr;
    Children m_children;
    uint64_t m_arrival = 0;
    bool m_running = false;
};

/// Calls the function for the node and for all below it that are drawn, back to front.
void forEachDrawn(Node& node, const std::function<void(Node&)>& function);

/// A node as large as the window, which the director can run.
class Scene : public Node {
public:
    bool init() override;
};

}  // namespace engine
