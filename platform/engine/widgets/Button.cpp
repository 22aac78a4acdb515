/*
 * Draws a picture chosen by the button's state and a title on top, both through one transform so
 * that they shrink together under a finger. State is read anew at each drawing, so the setters
 * only store values.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kPressedTint{205, 205, 215};
constexpr Color kDisabledTint{150, 150, 160};
constexpr Color kDisabledTitleTint = kWhite.withAlpha(190);
constexpr float kPressedScale = 0.96f;
constexpr float kTitleMargin = 12;

}  // namespace

Ref<Button> Button::create() {
    return makeRef<Button>();
}

Button::Button() {
    setTouchEnabled(true);
}

Ref<Node> Button::cloneSelf() const {
    return makeRef<Button>(*this);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    loadTexture(normal, source);
    setStatePictures(loadPicture(pressed, source), loadPicture(disabled, source));
}

void Button::setStatePictures(Ref<SpriteFrame> pressed, Ref<SpriteFrame> disabled) {
    _pressedPicture = std::move(pressed);
    _disabledPicture = std::move(disabled);
}

void Button::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = getContentSize();
    const float scale = isPressed() ? kPressedScale : 1;
    // Shrinks about the centre: at a width of 100 the shift is 50 * 0.04 = 2, so the picture spans
    // 2 to 98.
    const Affine pressedIn = toWorld * Affine::translation(size.center() * (1 - scale)) * Affine::scaling(scale, scale);

    const auto drawState = [&](const Ref<SpriteFrame>& own, Color tintWithoutOne) {
        drawPicture(own ? own : getPicture(), renderer, pressedIn, own ? kWhite : tintWithoutOne);
    };
    // Being disabled is tested first and so wins over being highlighted.
    if (!isEnabled()) {
        drawState(_disabledPicture, kDisabledTint);
    } else if (isPressed() || _isHighlighted) {
        drawState(_pressedPicture, kPressedTint);
    } else {
        drawState(nullptr, kWhite);
    }

    // Narrow buttons get a smaller margin: 10 at a width of 80, and 12 from 96 upwards.
    const float margin = std::min(kTitleMargin, size.width / 8);
    // The offset is taken off both sides so that the shifted title keeps its margin. At a width of
    // 200 and an offset of 10 the title is 156 wide and spans 32 to 188.
    _title.setContentSize({std::max(0.0f, size.width - 2 * (margin + std::abs(_titleOffset.x))), size.height});
    _title.setPosition(size.center() + _titleOffset);
    // A picture of its own says what being disabled means: on a tab it marks the current one.
    drawOwned(_title, renderer, pressedIn, isEnabled() || _disabledPicture ? kWhite : kDisabledTitleTint);
}

}  // namespace engine
