#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// A picture of which only a share is shown.
class LoadingBar : public ImageView {
public:
    /// The way that the bar grows.
    enum class Direction { Right, Left, Up };

    static Ref<LoadingBar> create();

    float getPercent() const { return _percent; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    /// Is told of every `setPercent`, also of one that changes nothing.
    void setPercentListener(std::function<void(float percent)> listener) { _listener = std::move(listener); }
    void setDirection(Direction direction) { _direction = direction; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

private:
    float _percent = 100;
    Direction _direction = Direction::Right;
    std::function<void(float)> _listener;
};

}  // namespace engine
