#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class Renderer;
class TouchListenerBase;

inline constexpr int kNoTag = -1;

/// An element of the scene tree. Its own space has the origin at the bottom left of its content; its position is
/// where its anchor lies in its parent's space.
///
/// Any callback may add, remove or re-parent any node. A removed node stays alive until the end of the frame, so
/// `node->removeFromParent(); other->addChild(node);` is safe with a borrowed pointer.
class Node : public RefCounted {
public:
    static Ref<Node> create();
    Node();
    /// Copies the properties, but not the parent, children, parts, actions, timers or listeners.
    Node(const Node& other);
    ~Node() override;

    /// A copy of this node and of all its descendants.
    Ref<Node> clone() const;

    // Identity

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Tree

    Node* getParent() const { return _parent; }
    /// In drawing order. Iterate over a copy when the loop adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const;
    /// A child that has a parent is moved, and keeps its actions and timers. Null is ignored.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int localZOrder);
    /// Also stops the actions and timers of the child and its descendants.
    void removeChild(Node* child);
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    void removeAllChildren();
    /// Also stops the actions and timers of this node and its descendants.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, which go on once the node is in a running scene again.
    Ref<Node> detach();

    /// These searches yield null when nothing matches or the match is not a `T`.
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return as<T>(childNamed(name));
    }
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return as<T>(childTagged(tag));
    }
    /// The first descendant of that name; a node's children are tried before their own descendants.
    template <class T = Node>
    T* findDescendant(std::string_view name) const {
        return as<T>(descendantNamed(name));
    }
    /// Follows names joined by "/"; a name after "//" may lie at any depth: "panel/title", "//row_2//icon".
    template <class T = Node>
    T* find(std::string_view path) const {
        return as<T>(nodeAt(path));
    }

    /// Children below 0 are drawn behind their parent; equal orders are drawn in the order they were added or set.
    int getLocalZOrder() const { return _localZOrder; }
    void setLocalZOrder(int order);
    /// Overrides the tree order for this node's own drawing and touches; its children do not inherit it.
    float getGlobalZOrder() const { return _globalZOrder; }
    void setGlobalZOrder(float order) { _globalZOrder = order; }

    // Placement

    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPosition(Vec2 position) { _position = position; }
    void setPosition(float x, float y) { _position = {x, y}; }
    void setPositionX(float x) { _position.x = x; }
    void setPositionY(float y) { _position.y = y; }
    /// A share of the content size: (0, 0) for plain nodes, (0.5, 0.5) for sprites and labels.
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    void setAnchorPoint(Vec2 anchor) { _anchorPoint = anchor; }
    Vec2 getAnchorPointInPoints() const;
    virtual Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size) { _contentSize = size; }
    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScale(float x, float y) { _scale = {x, y}; }
    void setScaleX(float x) { _scale.x = x; }
    void setScaleY(float y) { _scale.y = y; }
    /// Clockwise degrees about the anchor.
    float getRotation() const { return _rotationDegrees; }
    void setRotation(float degrees);

    virtual Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    /// Whether the point lies on the content and is not cut away by a clipping ancestor.
    bool containsWorldPoint(Vec2 world) const;

    // Look

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    Color getColor() const { return _color.withAlpha(kOpaque); }
    void setColor(Color color);
    /// 0..255; other values are clamped.
    int getOpacity() const { return _color.a; }
    void setOpacity(int opacity);
    /// The alpha becomes the opacity.
    void setColorAndOpacity(Color color);
    /// The colour and, as its alpha, the opacity, after what cascades from the ancestors.
    Color getDisplayedColor() const { return _displayedColor; }
    int getDisplayedOpacity() const { return _displayedColor.a; }
    /// Whether the children take on this node's colour and opacity; both do unless switched off.
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    /// Cuts this node and its descendants to the upright box around its content.
    bool isClippingEnabled() const { return _clips; }
    void setClippingEnabled(bool enabled) { _clips = enabled; }

    // Actions and timers. They advance only while the node is in the running scene and not paused.

    /// See "engine/actions/Actions.h". An action runs on one node at a time; running it again restarts it.
    void run(Ref<Action> action);
    void run(Ref<Action> action, int tag);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const { return static_cast<int>(_actions.size()); }

    /// An interval of 0 fires every frame. Scheduling a name again keeps one timer.
    void schedule(std::string_view name, std::function<void(float seconds)> callback, float intervalSeconds = 0);
    void scheduleOnce(std::string_view name, std::function<void(float seconds)> callback, float delaySeconds);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float seconds);

    /// Holds this node's actions and timers, not those of its children.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /// Whether the node is in the running scene.
    bool isRunning() const { return _running; }

    // Touches

    /// See "engine/input/TouchListener.h". A listener belongs to one node; adding it again changes nothing.
    void addTouchListener(Ref<TouchListenerBase> listener);
    void removeTouchListener(TouchListenerBase* listener);

    // Drawing

    /// Queues this node and its descendants, when it is visible.
    void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    /// Notifications; overrides need not call the base. A parent enters before its children and exits after them.
    virtual void onEnter() {}
    /// Follows once the whole scene, or the whole branch that joined a running scene, has entered.
    virtual void onEnterFinished() {}
    virtual void onExit() {}

    /// Queues this node's own picture. It must not change the tree.
    virtual void draw(Renderer& renderer, const Affine& toWorld);
    /// This node without its children. Subclasses yield `makeRef<Subclass>(*this)`.
    virtual Ref<Node> cloneSelf() const;
    /// Gives `copy`, made by `cloneSelf`, a clone of each child.
    virtual void cloneChildrenInto(Node& copy) const;
    /// Every `addChild` ends here, so that a container can pass children on to an inner node.
    virtual void attachChild(Ref<Node> child);
    virtual void onChildRemoved(Node& child);

    /// A part is a node that this one is built from, such as a button's picture. It is drawn right after its owner
    /// and always takes on its colour and opacity, but is not listed, searched, cloned or removed with the children.
    void addPart(Ref<Node> part);

private:
    friend class ActionRunner;
    friend class Director;
    friend class TouchDispatcher;

    template <class T>
    static T* as(Node* node) {
        return dynamic_cast<T*>(node);
    }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    Node* descendantNamed(std::string_view name) const;
    Node* nodeAt(std::string_view path) const;

    void adopt(Ref<Node> node, bool asPart);
    void takeOut(Node& node, bool stopsActivity);
    template <class Visitor>
    void forEachOwned(Visitor visitor);
    template <class Own, class Other>
    void inDrawingOrder(Own visitSelf, Other visitOther);
    void collectTouchable(std::vector<Ref<Node>>& nodes);
    void enter();
    void finishEntering();
    void exit();
    void stopActivity();
    void refreshDisplayedColor();

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _scale{1, 1};
    Vec2 _xAxis{1, 0};  ///< Where the rotation turns +x to.
    Size _contentSize;
    float _rotationDegrees = 0;
    float _globalZOrder = 0;
    int _localZOrder = 0;
    int _tag = kNoTag;
    Color _color;
    Color _displayedColor;
    bool _visible = true;
    bool _cascadesColor = true;
    bool _cascadesOpacity = true;
    bool _clips = false;
    bool _paused = false;
    bool _running = false;
    bool _enterFinished = false;
    bool _isPart = false;
    bool _hasTimers = false;
    mutable bool _childrenSorted = true;
    unsigned long long _arrival = 0;
    Node* _parent = nullptr;
    mutable std::vector<Ref<Node>> _children;
    std::vector<Ref<Node>> _parts;
    std::vector<Ref<Action>> _actions;
    std::vector<Ref<TouchListenerBase>> _touchListeners;
    std::string _name;
};

}  // namespace engine
