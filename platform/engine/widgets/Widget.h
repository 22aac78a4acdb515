#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class TouchListener;
class Widget;
struct NodeKeys;
struct Touch;

/// A touch that began ends in exactly one of `Ended` (lifted on the widget) and `Canceled` (lifted beside it, or
/// taken over by a view that started to scroll).
enum class TouchEvent { Began, Moved, Ended, Canceled };

using TouchCallback = std::function<void(Widget* sender, TouchEvent event)>;

/// What layouts are made of: a node that can take one touch at a time. Its opacity passes on to its children, its
/// colour does not. A clone keeps the callbacks.
class Widget : public Node {
public:
    static Ref<Widget> create();
    Widget();
    Widget(const Widget& other);
    ~Widget() override;

    /// Replaces the callback and, unless it is null, switches touches on.
    void setTouchCallback(TouchCallback callback);
    /// The same for a callback that only wants `TouchEvent::Ended`.
    void setClickCallback(std::function<void()> callback);

    bool isTouchEnabled() const { return _takesTouches; }
    void setTouchEnabled(bool enabled);
    /// Whether a touch that this widget takes is kept from everything behind it, as it is by default.
    void setSwallowTouches(bool swallows);
    /// A disabled widget takes no touches, and neither do its descendants.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    /// Whether a finger is holding it down right now.
    bool isPressed() const { return _isPressed; }

    /// Of the present or last touch, in world space.
    Vec2 getTouchBeganPosition() const { return _touchBeganPosition; }
    Vec2 getTouchPosition() const { return _touchPosition; }

    /// The sprite that shows the widget's picture, for a program or blend function; null when there is none.
    virtual Sprite* getRenderer() { return nullptr; }

    /// The widget's part of its layout's timeline; null when it has none.
    const NodeKeys* getKeys() const { return _keys.get(); }
    void setKeys(std::shared_ptr<const NodeKeys> keys) { _keys = std::move(keys); }

protected:
    Ref<Node> cloneSelf() const override;
    void onExit() override;

    virtual bool hitTest(Vec2 world) const;
    /// Called before the touch callback.
    virtual void onTouch(TouchEvent) {}
    /// Sees the touches of this widget and of its descendants first. True takes the touch over for good.
    virtual bool interceptTouch(TouchEvent, const Touch&) { return false; }

    /// Draws a node that the widget holds by value, in the widget's colour, opacity and order.
    void drawOwned(Node& owned, Renderer& renderer, const Affine& toWorld, Color tint = kWhite) const;

private:
    bool acceptsTouchAt(Vec2 world) const;
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch, bool isLifted);
    bool offerToInterceptors(TouchEvent event, const Touch& touch);
    void report(TouchEvent event);

    TouchCallback _touchCallback;
    std::shared_ptr<const NodeKeys> _keys;
    bool _takesTouches = false;
    bool _swallowsTouches = true;
    bool _isEnabled = true;

    Ref<TouchListener> _listener;
    /// From this widget up to the root, or only the one that has taken the touch over.
    std::vector<WeakRef<Widget>> _interceptors;
    std::optional<int> _touchId;
    Vec2 _touchBeganPosition;
    Vec2 _touchPosition;
    bool _isTouchTakenOver = false;
    bool _isPressed = false;
};

}  // namespace engine
