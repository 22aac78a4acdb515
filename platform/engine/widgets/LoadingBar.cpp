/*
 * Turns a percentage into the visible part of the picture just before `ImageView` draws it.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

namespace engine {

Ref<LoadingBar> LoadingBar::create() {
    return makeRef<LoadingBar>();
}

Ref<Node> LoadingBar::cloneSelf() const {
    return makeRef<LoadingBar>(*this);
}

void LoadingBar::setPercent(float percent) {
    // Written so that the result of 0 / 0 counts as nothing done.
    _percent = percent > 0 ? std::min(percent, 100.0f) : 0;
    // Calls a copy, so the listener may replace itself while it runs.
    if (const auto listener = _listener) {
        listener(_percent);
    }
}

void LoadingBar::draw(Renderer& renderer, const Affine& toWorld) {
    const float share = _percent / 100;
    // Growing leftwards keeps the right edge fixed: at 30 percent the visible part starts at 0.7.
    const float left = _direction == Direction::Left ? 1 - share : 0;
    getRenderer()->setVisibleShare(_direction == Direction::Up ? Rect(0, 0, 1, share) : Rect(left, 0, share, 1));
    ImageView::draw(renderer, toWorld);
}

}  // namespace engine
