#include "play/view/BeatLine.h"

namespace {

/// Below the heads and tails of the notes.
constexpr int kZOrder = 420'000;

}  // namespace

BeatLine BeatLine::create(double beat, float widthScale) {
    BeatLine line{beat, engine::Sprite::createWithFrame("Style/beatline.png")};
    line.sprite->setScaleX(widthScale);
    return line;
}

void BeatLine::AddToScene(engine::Node& layer) const {
    layer.addChild(sprite, kZOrder);
}
