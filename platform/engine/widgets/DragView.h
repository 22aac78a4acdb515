#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Base of the views whose content follows a finger along one axis. Once a touch on the view or on a widget inside it
/// has moved far enough, the view takes it over, and that widget's touch is cancelled.
class DragView : public Panel {
public:
    bool isDragging() const { return _drag.isActive; }

protected:
    explicit DragView(Axis axis);

    Axis getAxis() const { return _axis; }
    void setAxis(Axis axis) { _axis = axis; }

    virtual bool canDrag() const = 0;
    /// Whether the content moves so fast that a new touch means to catch it, not to press what is passing by.
    virtual bool isRushing() const = 0;
    virtual void onDragBegan() = 0;
    /// Distances and speeds are in the view's own space, positive to the right or up.
    virtual void onDragMoved(float distanceSinceBegan) = 0;
    virtual void onDragEnded(float pointsPerSecond) = 0;
    /// Called in every frame without a drag.
    virtual void glide(float seconds) = 0;

    void onEnter() override;
    bool interceptTouch(TouchEvent event, const Touch& touch) override;

private:
    struct Drag {
        Drag() = default;
        /// A finger does not follow a view into its clone.
        Drag(const Drag&) {}
        Drag& operator=(const Drag&) = default;

        std::optional<int> touchId;
        bool isActive = false;
        float start = 0;
        float distance = 0;
        float distanceAtLastFrame = 0;
        float pointsPerSecond = 0;
    };

    float alongAxis(Vec2 world) const;
    void beginDrag();
    void follow(const Touch& touch);
    void tick(float seconds);

    Axis _axis;
    Drag _drag;
};

}  // namespace engine
