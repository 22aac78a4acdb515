/*
 * Maintains the tree of nodes and tells them when they start and stop running. A node owns
 * ordinary children, which searches and `removeAllChildren` see, and parts, which only the
 * notifications reach. Both kinds come in through `adopt` and leave through `takeOut`, which keep
 * the parent pointer, the list and the running state in step. Handlers may change the tree while a
 * notification is under way, so the state flags are set before handlers run and parents are
 * checked again afterwards.
 */
#include <algorithm>
#include <tuple>

#include "engine/actions/ActionRunner.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

unsigned long long nextArrival() {
    static unsigned long long arrivals = 0;
    return ++arrivals;
}

/// Tries the children before their descendants.
template <class Match>
Node* searchBelow(const Node& root, bool anyDepth, const Match& match) {
    for (const auto& child : root.getChildren()) {
        if (Node* found = match(*child)) {
            return found;
        }
    }
    if (anyDepth) {
        for (const auto& child : root.getChildren()) {
            if (Node* found = searchBelow(*child, true, match)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Sorts only when asked, after changes have marked the order stale. Arrival numbers are unique, so
// equal z orders keep a fixed sequence: (z 0, arrival 5), (z 0, arrival 7) and (z -1, arrival 9)
// come out as 9, 5, 7.
const std::vector<Ref<Node>>& Node::getChildren() const {
    if (!_childrenSorted) {
        std::sort(_children.begin(), _children.end(), [](const Ref<Node>& first, const Ref<Node>& second) {
            return std::tie(first->_localZOrder, first->_arrival) < std::tie(second->_localZOrder, second->_arrival);
        });
        _childrenSorted = true;
    }
    return _children;
}

void Node::setLocalZOrder(int order) {
    if (order == _localZOrder) {
        return;
    }
    _localZOrder = order;
    // A changed order counts as a new arrival, which puts the node after siblings that already
    // have that order.
    _arrival = nextArrival();
    if (_parent) {
        _parent->_childrenSorted = false;
    }
}

void Node::addChild(Ref<Node> child) {
    if (child) {
        attachChild(std::move(child));
    }
}

void Node::addChild(Ref<Node> child, int localZOrder) {
    if (child) {
        // Set first, so that `adopt` compares the final order with the last child's.
        child->setLocalZOrder(localZOrder);
        attachChild(std::move(child));
    }
}

void Node::attachChild(Ref<Node> child) {
    adopt(std::move(child), false);
}

void Node::addPart(Ref<Node> part) {
    adopt(std::move(part), true);
}

void Node::adopt(Ref<Node> node, bool asPart) {
    // A loop, because an exit notification may give the node yet another parent.
    while (node->_parent) {
        node->_parent->takeOut(*node, false);
    }
    node->_parent = this;
    node->_isPart = asPart;
    node->_arrival = nextArrival();
    // The newcomer has the highest arrival number, so appending keeps a sorted list sorted unless
    // the last child has a higher z order. After orders 0 and 2, adding 2 keeps it sorted; adding
    // 1 does not.
    if (!asPart && !_children.empty() && _children.back()->_localZOrder > node->_localZOrder) {
        _childrenSorted = false;
    }
    (asPart ? _parts : _children).push_back(node);
    node->refreshDisplayedColor();
    // The two stages are checked apart: a node added from this node's `onEnter` enters at once,
    // but finishes entering later, together with the others.
    if (_running) {
        node->enter();
    }
    if (_enterFinished) {
        node->finishEntering();
    }
}

// Passing false for `stopsActivity` leaves actions and timers in place, for a node that moves to
// another parent or is detached.
void Node::takeOut(Node& node, bool stopsActivity) {
    // The list's reference goes with the erase below, yet the node is still used after it.
    keepUntilFrameEnd(&node);
    if (stopsActivity) {
        node.stopActivity();
    }
    node.exit();
    // An exit handler may already have taken the node out or moved it; its new place must then
    // stay untouched.
    if (node._parent != this) {
        return;
    }
    auto& owned = node._isPart ? _parts : _children;
    owned.erase(std::find(owned.begin(), owned.end(), &node));
    node._parent = nullptr;
    node.refreshDisplayedColor();
    if (!node._isPart) {
        onChildRemoved(node);
    }
}

void Node::onChildRemoved(Node&) {}

void Node::removeChild(Node* child) {
    if (child && child->_parent == this) {
        takeOut(*child, true);
    }
}

void Node::removeChildByName(std::string_view name) {
    removeChild(childNamed(name));
}

void Node::removeChildByTag(int tag) {
    removeChild(childTagged(tag));
}

void Node::removeAllChildren() {
    // Walks a copy, as each removal changes the list. Parts stay.
    for (const auto& child : std::vector(getChildren())) {
        removeChild(child);
    }
}

void Node::removeFromParent() {
    if (_parent) {
        _parent->takeOut(*this, true);
    }
}

Ref<Node> Node::detach() {
    if (_parent) {
        _parent->takeOut(*this, false);
    }
    return this;
}

Node* Node::childNamed(std::string_view name) const {
    return searchBelow(*this, false, [name](Node& node) { return node._name == name ? &node : nullptr; });
}

Node* Node::childTagged(int tag) const {
    return searchBelow(*this, false, [tag](Node& node) { return node._tag == tag ? &node : nullptr; });
}

Node* Node::descendantNamed(std::string_view name) const {
    return searchBelow(*this, true, [name](Node& node) { return node._name == name ? &node : nullptr; });
}

// Takes one name off the path and hands the rest to each node that matches it. For "//a/b", any
// descendant named "a" is tried with the rest "/b", which looks for "b" among its direct children.
// When that fails the search goes on to the next "a".
Node* Node::nodeAt(std::string_view path) const {
    const bool anyDepth = path.starts_with("//");
    // The search yields npos when the path has nothing but slashes, or is empty; the minimum then
    // removes just what is there.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(name.size());
    return searchBelow(*this, anyDepth, [name, rest](Node& node) -> Node* {
        if (node._name != name) {
            return nullptr;
        }
        return rest.empty() ? &node : node.nodeAt(rest);
    });
}

/// Works on a copy and skips nodes that have left, as the visitor may change the tree.
template <class Visitor>
void Node::forEachOwned(Visitor visitor) {
    std::vector<Ref<Node>> owned = _parts;
    owned.insert(owned.end(), getChildren().begin(), getChildren().end());
    for (const auto& node : owned) {
        if (node->_parent == this) {
            visitor(*node);
        }
    }
}

void Node::enter() {
    // Makes a second call harmless, as when a child added in `onEnter` is met again by the walk
    // below.
    if (std::exchange(_running, true)) {
        return;
    }
    onEnter();
    forEachOwned([this](Node& node) {
        // A handler may have taken this node out of the running tree; the remaining nodes must
        // then not enter.
        if (_running) {
            node.enter();
        }
    });
}

void Node::finishEntering() {
    if (!_running || std::exchange(_enterFinished, true)) {
        return;
    }
    // The reverse of `enter`: owned nodes finish first, so `onEnterFinished` finds them ready.
    forEachOwned([](Node& node) { node.finishEntering(); });
    if (_running) {
        onEnterFinished();
    }
}

void Node::exit() {
    // Cleared before any handler runs, so a node added during the exit is not entered.
    if (!std::exchange(_running, false)) {
        return;
    }
    _enterFinished = false;
    forEachOwned([](Node& node) { node.exit(); });
    onExit();
}

void Node::stopActivity() {
    ActionRunner::getInstance().stopForRemoval(*this);
    unscheduleAll();
    forEachOwned([](Node& node) { node.stopActivity(); });
}

}  // namespace engine
