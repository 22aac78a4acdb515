/*
 * Draws one picture in two ways, as engine sprites in a scene and by the reference frame's own
 * calls, and holds the first against the second. The sprites are compared in time, then in draw
 * calls, then pixel by pixel.
 */
#include <cstdlib>

#include "bench/support/Figure.h"
#include "bench/support/ReferenceFrame.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using bench::ReferenceFrame;

// The zero anchor makes the position that of the sprite's corner, so a full-size layer goes at the
// origin and a quad at its own offset.
void addSprite(engine::Node& scene, engine::Ref<engine::Texture> texture, engine::Vec2 corner) {
    const auto sprite = engine::Sprite::create();
    sprite->setTexture(std::move(texture));
    sprite->setAnchorPoint({});
    sprite->setPosition(corner);
    scene.addChild(sprite);
}

// The loop runs over the pixels of `first`, so `second` must have at least as many. Alpha is left
// out. One pixel is enough to set the result: (250, 10, 0) against (248, 13, 0) gives 3, however
// alike the rest are.
int largestColorDifference(const engine::Image& first, const engine::Image& second) {
    int largest = 0;
    for (int index = 0; index < first.getWidth() * first.getHeight(); ++index) {
        const engine::Color a = first.data()[index];
        const engine::Color b = second.data()[index];
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return largest;
}

}  // namespace

SORVANE_BENCH(EngineFrame) {
    const ReferenceFrame reference;
    const auto scene = engine::Scene::create();
    for (int layer = 0; layer < ReferenceFrame::kLayerCount; ++layer) {
        addSprite(*scene, engine::Texture::create(ReferenceFrame::layerPicture(layer)), {});
    }
    // All the quads share this one texture, while each layer has its own; a texture for each quad
    // would work against the limit on draw calls below.
    const auto quadTexture = engine::Texture::create(ReferenceFrame::quadPicture());
    for (int quad = 0; quad < ReferenceFrame::kQuadCount; ++quad) {
        addSprite(*scene, quadTexture, ReferenceFrame::quadPosition(quad));
    }
    engine::Director& director = engine::Director::getInstance();
    director.replaceScene(scene);

    const auto times = reference.compare([&] {
        director.step(1.0f / 60);
        director.draw();
    });
    bench::note("the reference frame", times.referenceSeconds * 1000, "ms of the game thread's own time");
    // A ratio, so the machine's speed largely cancels out: beside a reference of 4 ms the sprites
    // may take 5 ms.
    bench::atMost("the same picture of engine sprites", times.ratio(), 1.25, "x the reference frame");
    bench::atMost("its draw calls", director.getRenderer().getStatistics().drawCalls, 6, "calls");

    const engine::Image ofSprites = director.captureFrame();
    reference.draw();
    // Read at the size of the captured picture, which gives the comparison two images of equal
    // length.
    const auto ofBareCalls = engine::Image::readFrameBuffer(ofSprites.getWidth(), ofSprites.getHeight());
    bench::atMost("the largest difference between the two pictures", largestColorDifference(ofSprites, ofBareCalls), 2,
                  "of 255");
}
