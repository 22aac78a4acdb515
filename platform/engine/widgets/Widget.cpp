/*
 * Turns raw touches into the events a widget reports, and lets the widgets around it take a touch
 * over, as a scrolling view does with a drag that began on a button. A touch is followed by its id
 * from beginTouch() through moveTouch() to endTouch(). At each stage it is offered to the widget
 * itself and its ancestors, and once one of them takes it, the touched widget reports Canceled and
 * then stays silent. Subclasses hear of events through onTouch(), ahead of the callback.
 */
#include "engine/widgets/Widget.h"

#include "engine/Director.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchListener.h"

namespace engine {

Ref<Widget> Widget::create() {
    return makeRef<Widget>();
}

Widget::Widget() {
    setCascadeColorEnabled(false);
}

Widget::Widget(const Widget& other)
    : Node(other),
      _touchCallback(other._touchCallback),
      _keys(other._keys),
      _swallowsTouches(other._swallowsTouches),
      _isEnabled(other._isEnabled) {
    // The listener is not copied, because its handlers hold the other widget's this. This call
    // makes a new one where touches are wanted.
    setTouchEnabled(other._takesTouches);
}

Widget::~Widget() = default;

Ref<Node> Widget::cloneSelf() const {
    return makeRef<Widget>(*this);
}

void Widget::setTouchCallback(TouchCallback callback) {
    _touchCallback = std::move(callback);
    if (_touchCallback) {
        setTouchEnabled(true);
    }
}

void Widget::setClickCallback(std::function<void()> callback) {
    // An empty function must not be wrapped below: the wrapper would count as a callback and throw
    // when called.
    if (!callback) {
        setTouchCallback(nullptr);
        return;
    }
    setTouchCallback([callback = std::move(callback)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) {
            callback();
        }
    });
}

void Widget::setTouchEnabled(bool enabled) {
    _takesTouches = enabled;
    // The listener stays once it is made, so that a touch under way still comes to its end.
    if (!enabled || _listener) {
        return;
    }
    _listener = TouchListener::create();
    _listener->swallows = _swallowsTouches;
    _listener->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    _listener->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    _listener->onEnded = [this](const Touch& touch) { endTouch(touch, true); };
    _listener->onCancelled = [this](const Touch& touch) { endTouch(touch, false); };
    addTouchListener(_listener);
}

void Widget::setSwallowTouches(bool swallows) {
    _swallowsTouches = swallows;
    if (_listener) {
        _listener->swallows = swallows;
    }
}

bool Widget::hitTest(Vec2 world) const {
    return containsWorldPoint(world);
}

bool Widget::acceptsTouchAt(Vec2 world) const {
    if (!_takesTouches || !hitTest(world) || !isVisibleInTree()) {
        return false;
    }
    // One disabled ancestor is enough to refuse the touch.
    for (const Node* node = this; node; node = node->getParent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->_isEnabled) {
            return false;
        }
    }
    return true;
}

bool Widget::beginTouch(const Touch& touch) {
    if (!acceptsTouchAt(touch.location)) {
        return false;
    }
    // A second finger is claimed, so that it does not reach what lies behind, and otherwise ignored.
    if (_touchId) {
        return true;
    }
    // Keeps the widget alive to the end of the method, even if a handler called below removes it
    // from its parent.
    const Ref<Widget> held = this;
    _touchId = touch.id;
    _touchBeganPosition = _touchPosition = touch.location;
    _isTouchTakenOver = false;

    Keyboard& keyboard = Director::getInstance().getKeyboard();
    // Touching anything but the focused receiver ends its editing. For a widget that is no
    // receiver the cast gives null, which matches when nothing has the focus.
    if (keyboard.getFocus() != dynamic_cast<TextReceiver*>(this)) {
        keyboard.setFocus(nullptr);
    }
    // Starts with the widget itself and goes outwards, so the innermost taker gets the first
    // chance.
    for (Node* node = this; node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            _interceptors.emplace_back(widget);
        }
    }
    if (!offerToInterceptors(TouchEvent::Began, touch)) {
        _isPressed = true;
        report(TouchEvent::Began);
    }
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    if (_touchId != touch.id) {
        return;
    }
    _touchPosition = touch.location;
    // Read before the offer, so that the move on which the touch is taken reports Canceled once
    // and later moves report nothing.
    const bool wasTakenOver = _isTouchTakenOver;
    const bool isTakenOver = offerToInterceptors(TouchEvent::Moved, touch);
    _isPressed = !isTakenOver && hitTest(touch.location);
    if (!wasTakenOver) {
        report(isTakenOver ? TouchEvent::Canceled : TouchEvent::Moved);
    }
}

void Widget::endTouch(const Touch& touch, bool isLifted) {
    if (_touchId != touch.id) {
        return;
    }
    // Cleared before any handler runs, so that a widget removed by one does not cancel the same
    // touch again in onExit().
    _touchId.reset();
    _isPressed = false;
    const bool wasTakenOver = _isTouchTakenOver;
    offerToInterceptors(isLifted ? TouchEvent::Ended : TouchEvent::Canceled, touch);
    _interceptors.clear();
    if (!wasTakenOver) {
        // A finger lifted outside the widget, or after it was disabled or hidden, counts as
        // Canceled, so no click follows.
        report(isLifted && acceptsTouchAt(touch.location) ? TouchEvent::Ended : TouchEvent::Canceled);
    }
}

bool Widget::offerToInterceptors(TouchEvent event, const Touch& touch) {
    // Goes through a copy, because the list is replaced below and may be cleared by a handler.
    for (const auto& weak : std::vector(_interceptors)) {
        const Ref<Widget> interceptor = weak.lock();
        // The exchange comes last, so it runs just for a widget that wants the touch. It lets the
        // first taker through; afterwards the flag is already set and the loop goes on.
        if (!interceptor || !interceptor->interceptTouch(event, touch) || std::exchange(_isTouchTakenOver, true)) {
            continue;
        }
        // Of a button, an inner and an outer view, if the inner one takes the touch, it alone
        // stays in the list and the other two are told Canceled.
        for (const auto& other : std::exchange(_interceptors, {weak})) {
            if (const Ref<Widget> loser = other.lock(); loser && loser != interceptor) {
                loser->interceptTouch(TouchEvent::Canceled, touch);
            }
        }
        break;
    }
    return _isTouchTakenOver;
}

void Widget::onExit() {
    // This widget may be gone before the finger lifts, and a view around it must not go on waiting for that.
    if (_touchId) {
        offerToInterceptors(TouchEvent::Canceled, {*_touchId, _touchPosition, _touchPosition, _touchBeganPosition});
        _interceptors.clear();
    }
}

void Widget::report(TouchEvent event) {
    onTouch(event);
    // A copy, because the callback may replace itself.
    if (const TouchCallback callback = _touchCallback) {
        callback(this, event);
    }
}

void Widget::drawOwned(Node& owned, Renderer& renderer, const Affine& toWorld, Color tint) const {
    const Color color = getDisplayedColor() * tint;
    // An owned node is not a child in the tree, so colour, opacity and drawing order are handed to
    // it at each drawing.
    owned.setColor(color);
    owned.setOpacity(color.a);
    owned.setGlobalZOrder(getGlobalZOrder());
    owned.visit(renderer, toWorld);
}

}  // namespace engine
