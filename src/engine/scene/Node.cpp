/*
 * Maintains the scene tree, whose child lists stay sorted in drawing order so that drawing and
 * searching can simply walk them. Adding a child to a running node makes its whole subtree enter,
 * and detaching makes it exit; timers and actions are ended separately, by cleanup or the
 * destructor. Positions are not cached: each query builds the transform from the node up through
 * its parents. Parent pointers are plain, so code that takes a node out of its parent's list first
 * holds a reference to it.
 */
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/graphics/Painter.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

template <class Matches>
Node* firstOf(const Node::Children& nodes, Matches matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

template <class Matches>
Node* firstAtOrBelow(Node* node, Matches matches) {
    if (matches(node)) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = firstAtOrBelow(child, matches)) return found;
    }
    return nullptr;
}

// The children before this one are drawn under their parent.
Node::Children::const_iterator firstInFrontOf(const Node& parent) {
    return std::ranges::find_if(
        parent.getChildren(), [](const Node* child) { return child->isOnTop() || child->getZOrder() >= 0; });
}

auto named(std::string_view name) {
    // An empty name matches nothing; otherwise a search for it would return the first unnamed
    // node.
    return [name](const Node* node) { return !name.empty() && node->getName() == name; };
}

auto tagged(int tag) {
    return [tag](const Node* node) { return tag != Node::kNoTag && node->getTag() == tag; };
}

}  // namespace

Node::~Node() {
    unscheduleAll();
    stopAllActions();
    // A child that is also held elsewhere outlives this node and must not point back to it.
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->getZOrder());
}

void Node::addChild(Node* child, int zOrder) {
    static uint64_t arrivals = 0;
    if (!child) return;
    // Leaving the old parent drops that parent's reference, which may be the last one.
    const RefPtr<Node> held(child);
    child->detachFromParent();
    child->m_parent = this;
    // Set only after the child has left its old list, which must stay sorted by this value.
    child->m_own.zOrder = zOrder;
    child->m_arrival = ++arrivals;
    insertInOrder(held);
    onChildrenChanged();
    if (m_running) child->enter();
}

void Node::removeFromParent() {
    const RefPtr<Node> held(this);
    detachFromParent();
    cleanup();
}

void Node::detachFromParent() {
    if (!m_parent) return;
    retain();
    exit();
    // The exit hooks may already have taken the node out, so the parent is read again here, after
    // them.
    if (Node* parent = std::exchange(m_parent, nullptr)) {
        std::erase(parent->m_children, this);
        parent->onChildrenChanged();
    }
    releaseAfterCallback();
}

void Node::removeAllChildren() {
    while (!m_children.empty()) m_children.back()->removeFromParent();
}

Node* Node::getChildByTag(int tag) const {
    return firstOf(m_children, tagged(tag));
}

Node* Node::getChildByName(std::string_view name) const {
    return firstOf(m_children, named(name));
}

Node* Node::seekNode(std::string_view name) {
    return firstAtOrBelow(this, named(name));
}

Node* Node::seekNode(int tag) {
    return firstAtOrBelow(this, tagged(tag));
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_own.zOrder, zOrder) != zOrder) takeNewPlace();
}

void Node::setOnTop(bool onTop) {
    if (std::exchange(m_own.onTop, onTop) != onTop) takeNewPlace();
}

// The arrival number is kept, so a node whose z-order goes from 0 to 1 and back returns to its old
// place among its equals. It does not exit or enter on the way.
void Node::takeNewPlace() {
    if (!m_parent) return;
    RefPtr<Node> held(this);
    std::erase(m_parent->m_children, this);
    m_parent->insertInOrder(std::move(held));
}

void Node::insertInOrder(RefPtr<Node> child) {
    const auto order = [](const Node* node) {
        return std::tuple(node->m_own.onTop, node->m_own.zOrder, node->m_arrival);
    };
    // False sorts before true, which puts nodes on top last. The child must not be in the list
    // yet, since its changed key would break the order that the binary search needs.
    const auto place = std::ranges::upper_bound(m_children, order(child), {}, order);
    m_children.insert(place, std::move(child));
}

void Node::setContentSize(Size size) {
    if (std::exchange(m_own.size, size) == size) return;
    onResized();
    if (m_parent) m_parent->onChildrenChanged();
}

void Node::scaleToCover(Size area) {
    // The larger ratio wins: a 100 by 50 node covering 200 by 200 gets scale 4, not 2. An empty
    // size would divide by zero.
    if (!m_own.size.isEmpty())
        setScale(std::max(area.width / m_own.size.width, area.height / m_own.size.height));
}

Transform Node::toParent() const {
    Transform map{{m_own.scale.x, 0}, {0, m_own.scale.y}, {}};
    if (m_own.skewY != 0) map.xAxis.y = m_own.scale.y * std::tan(m_own.skewY * kRadiansPerDegree);
    if (m_own.rotation != 0) {
        const float angle = m_own.rotation * kRadiansPerDegree, cosine = std::cos(angle),
                    sine = std::sin(angle);
        map = Transform{{cosine, -sine}, {sine, cosine}, {}} * map;
    }
    const Point anchor{m_own.anchor.x * m_own.size.width, m_own.anchor.y * m_own.size.height};
    // Puts the anchor at the position once scale, skew and rotation are known. With size 100 by
    // 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor vector is (100, 50) and
    // the origin (100, 50).
    map.origin = m_own.position - map.applyToVector(anchor);
    if (m_parent) map.origin = map.origin + m_parent->m_own.childOffset;
    return map;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

Point Node::getWorldPosition() const {
    return m_parent ? m_parent->convertToWorldSpace(m_own.position + m_parent->m_own.childOffset)
                    : m_own.position;
}

Point Node::convertToNodeSpace(Point world) const {
    const auto fromWorld = toWorld().inverse();
    // A node scaled to nothing has no inverse; the answer is then the zero point, while hitTest
    // reports a miss.
    return fromWorld ? fromWorld->apply(world) : Point{};
}

bool Node::hitTest(Point world) const {
    const auto fromWorld = toWorld().inverse();
    return fromWorld && getContentBox().contains(fromWorld->apply(world));
}

void Node::visit(const Painter& parent) const {
    if (!isDrawn()) return;
    Painter own = parent.nested(toParent(), m_own.tint);
    // Clipping applies to the children alone; the node's own drawing may reach outside its content
    // box.
    const Painter forChildren = m_own.clipsChildren ? own.clippedTo(getContentBox()) : own;
    const auto firstInFront = firstInFrontOf(*this);
    for (auto child = m_children.begin(); child != firstInFront; ++child) (*child)->visit(forChildren);
    draw(own);
    for (auto child = firstInFront; child != m_children.end(); ++child) (*child)->visit(forChildren);
}

// The hooks may add and remove nodes, so these walk a copy of the list and skip who has left.

void Node::enter() {
    // A child added in onEnter enters at once through addChild and is also in the copy below; this
    // check makes the second call do nothing.
    if (std::exchange(m_running, true)) return;
    onEnter();
    for (Node* child : Children(m_children)) {
        if (m_running && child->m_parent == this) child->enter();
    }
    if (m_running) onEnterTransitionDidFinish();
}

void Node::exit() {
    // Cleared before the hooks run, so a child added during the exit does not enter.
    if (!std::exchange(m_running, false)) return;
    for (Node* child : Children(m_children)) {
        if (child->m_parent == this) child->exit();
    }
    onExit();
}

void Node::cleanup() {
    unscheduleAll();
    stopAllActions();
    // Walks the live list, which is fine because ending tasks only marks them and calls no hooks.
    for (Node* child : m_children) child->cleanup();
}

// Follows the order of visit. It walks the live lists, so the function must not add, remove or
// reorder nodes in them.
void forEachDrawn(Node& node, const std::function<void(Node&)>& function) {
    if (!node.isDrawn()) return;
    const auto firstInFront = firstInFrontOf(node);
    for (auto child = node.getChildren().begin(); child != firstInFront; ++child)
        forEachDrawn(**child, function);
    function(node);
    for (auto child = firstInFront; child != node.getChildren().end(); ++child)
        forEachDrawn(**child, function);
}

bool Scene::init() {
    // The size is zero until the director has a view, so the view has to be created before the
    // scene.
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
