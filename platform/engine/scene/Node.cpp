// A node's placement, look and drawing. NodeTree.cpp holds the tree, NodeActivity.cpp actions, timers and listeners.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Renderer.h"

namespace engine {

Ref<Node> Node::create() {
    return makeRef<Node>();
}

Node::Node() = default;

// The displayed colour starts from the node's own colour, because the copy has no parent to
// inherit from. Running, paused and part states keep their defaults.
Node::Node(const Node& other)
    : RefCounted(other),
      _position(other._position),
      _anchorPoint(other._anchorPoint),
      _scale(other._scale),
      _xAxis(other._xAxis),
      _contentSize(other._contentSize),
      _rotationDegrees(other._rotationDegrees),
      _globalZOrder(other._globalZOrder),
      _localZOrder(other._localZOrder),
      _tag(other._tag),
      _color(other._color),
      _displayedColor(other._color),
      _visible(other._visible),
      _cascadesColor(other._cascadesColor),
      _cascadesOpacity(other._cascadesOpacity),
      _clips(other._clips),
      _name(other._name) {}

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // Listeners, parts and children may be held elsewhere and outlive this node, so their plain
    // pointers back to it must be cleared.
    for (const auto& listener : _touchListeners) {
        listener->_node = nullptr;
    }
    for (const auto* owned : {&_parts, &_children}) {
        for (const auto& node : *owned) {
            node->_parent = nullptr;
        }
    }
}

Ref<Node> Node::clone() const {
    // The virtual cloneSelf picks the concrete type; the children then come through their own
    // `clone`, which repeats this down the tree.
    Ref<Node> copy = cloneSelf();
    cloneChildrenInto(*copy);
    return copy;
}

Ref<Node> Node::cloneSelf() const {
    return makeRef<Node>(*this);
}

void Node::cloneChildrenInto(Node& copy) const {
    for (const auto& child : getChildren()) {
        copy.addChild(child->clone());
    }
}

Vec2 Node::getAnchorPointInPoints() const {
    const Size size = getContentSize();
    return {_anchorPoint.x * size.width, _anchorPoint.y * size.height};
}

void Node::setRotation(float degrees) {
    if (degrees != _rotationDegrees) {
        _rotationDegrees = degrees;
        // Cached here so that building a transform needs no trigonometry. The angle is negated
        // because rotation is given clockwise.
        _xAxis = Vec2::fromDegrees(-degrees);
    }
}

Affine Node::getNodeToParentTransform() const {
    const Vec2 across = _xAxis * _scale.x;
    const Vec2 up = _xAxis.perpendicular() * _scale.y;
    const Vec2 anchor = getAnchorPointInPoints();
    // Places the origin so that the anchor lands on the position. At position (100, 50), size 40
    // by 20, anchor (0.5, 0.5), scale 2 and no rotation, the anchor is (20, 10) in points and the
    // origin (60, 30); adding the scaled anchor (40, 20) gives (100, 50) again.
    const Vec2 origin = _position - across * anchor.x - up * anchor.y;
    return {across.x, across.y, up.x, up.y, origin.x, origin.y};
}

Affine Node::getNodeToWorldTransform() const {
    // The parent's transform stands on the left, as in `visit`, so a point passes through this
    // node's transform first.
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().bounds({{}, getContentSize()});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().bounds({{}, getContentSize()});
}

bool Node::containsWorldPoint(Vec2 world) const {
    // Tests the upright world box of each clipping ancestor, the same shape that `visit` clips to,
    // even when the ancestor is rotated. The node's own content is tested in its own space, so its
    // rotation counts exactly.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor->_clips && !ancestor->getWorldBoundingBox().contains(world)) {
            return false;
        }
    }
    return Rect({}, getContentSize()).contains(convertToNodeSpace(world));
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setColor(Color color) {
    // The new colour's alpha is dropped, since opacity lives there and has its own setter.
    _color = color.withAlpha(_color.a);
    refreshDisplayedColor();
}

void Node::setOpacity(int opacity) {
    _color = _color.withAlpha(std::clamp(opacity, 0, kOpaque));
    refreshDisplayedColor();
}

void Node::setColorAndOpacity(Color color) {
    _color = color;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadesColor = enabled;
    refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadesOpacity = enabled;
    refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
    Color inherited = kWhite;
    if (_parent) {
        const Color above = _parent->_displayedColor;
        // White stands for inheriting nothing. Colour and alpha are chosen separately, so a parent
        // that cascades only opacity passes on white with its own alpha. A part ignores both
        // switches.
        inherited = _isPart || _parent->_cascadesColor ? above : kWhite;
        inherited.a = _isPart || _parent->_cascadesOpacity ? above.a : kWhite.a;
    }
    // Must be set before the loop below, because each child reads its parent's displayed colour.
    _displayedColor = _color * inherited;
    for (const auto* owned : {&_parts, &_children}) {
        for (const auto& node : *owned) {
            node->refreshDisplayedColor();
        }
    }
}

template <class Own, class Other>
void Node::inDrawingOrder(Own visitSelf, Other visitOther) {
    // The two loops share one iterator: orders -2, -1, 0, 3 visit the first two, then this node
    // and its parts, then the rest. Neither callback may change the children, which could
    // invalidate the iterator.
    auto child = getChildren().begin();
    for (; child != _children.end() && (*child)->_localZOrder < 0; ++child) {
        visitOther(**child);
    }
    visitSelf();
    for (const auto& part : _parts) {
        visitOther(*part);
    }
    for (; child != _children.end(); ++child) {
        visitOther(**child);
    }
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!_visible) {
        return;
    }
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    if (_clips) {
        renderer.pushClip(toWorld.bounds({{}, getContentSize()}));
    }
    // An empty visible area skips the whole branch, but the clip pushed above must still be
    // popped.
    if (!renderer.getVisibleArea().size.isEmpty()) {
        inDrawingOrder([&] { draw(renderer, toWorld); }, [&](Node& node) { node.visit(renderer, toWorld); });
    }
    if (_clips) {
        renderer.popClip();
    }
}

void Node::draw(Renderer&, const Affine&) {}

// Appends nodes in tree drawing order, so a later entry lies in front of an earlier one as far as
// the tree decides; the global order is not applied here. A hidden node leaves out its whole
// branch. The list holds references, which keep the nodes alive while it is used.
void Node::collectTouchable(std::vector<Ref<Node>>& nodes) {
    if (!_visible) {
        return;
    }
    inDrawingOrder(
        [&] {
            if (!_touchListeners.empty()) {
                nodes.emplace_back(this);
            }
        },
        [&](Node& node) { node.collectTouchable(nodes); });
}

}  // namespace engine
