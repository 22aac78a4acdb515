/*
 * Draws each stepped frame from within the driver's frame hook and compares any frame that left
 * quads out with a second, complete drawing of it. The constructor sets two callbacks: one wraps
 * the step and leads to `drawFrame`, the other restarts the count of seconds since a finger was
 * lifted. `drawFrame` updates the longest stall and the time until the picture is whole before it
 * draws a second time, so that neither figure includes the cost of that drawing.
 */
#include "bench/support/PictureFrames.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>

#include "bench/support/Figure.h"
#include "engine/Director.h"
#include "engine/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/GameDriver.h"

namespace bench {
namespace {

engine::Image readFrame() {
    const engine::Size pixels = engine::Director::getInstance().getWindow()->getFrameSize();
    return engine::Image::readFrameBuffer(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

// Differences of 1 in a channel are let pass: 200 against 201 is equal, 200 against 202 counts.
// The loops follow the size of `whole`, so `drawn` must be at least as large.
int differingPixels(const engine::Image& drawn, const engine::Image& whole) {
    int count = 0;
    for (int y = 0; y < whole.getHeight(); ++y) {
        for (int x = 0; x < whole.getWidth(); ++x) {
            const engine::Color a = drawn.at(x, y);
            const engine::Color b = whole.at(x, y);
            count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

PictureFrames::PictureFrames(support::GameDriver& driver) : _driver(driver) {
    _driver.setAroundFrame([this](const std::function<void()>& frame) {
        const double startMs = onPurposeMs();
        frame();
        drawFrame(startMs);
    });
    support::GameDriver::setOnLift([this] {
        ++_lifts;
        _sinceLiftSeconds = 0;
        _wholeAfterSeconds = -1;
    });
}

PictureFrames::~PictureFrames() {
    // Both callbacks hold `this`, so they must not outlive the object.
    _driver.setAroundFrame(nullptr);
    support::GameDriver::setOnLift(nullptr);
}

int PictureFrames::takeMostPixelsLeftOut() {
    return std::exchange(_mostPixels, 0);
}

void PictureFrames::drawFrame(double startMs) {
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = director.getRunningScene();
    const bool showsMore = !scene || scene->isDrawnWhole();
    director.draw();
    // Waits for the drawing to end, so that its time falls within this frame.
    glFinish();
    const int leftOut = director.getRenderer().getStatistics().leftOut;
    if (const base::Stalls::Longest longest = takeLongestStallByKind(); longest.seconds > _longestStall.seconds) {
        _longestStall = longest;
    }
    // Negative means that no lift is being timed: either none has come yet or the picture has been
    // whole since.
    if (_sinceLiftSeconds >= 0) {
        _sinceLiftSeconds += std::max((onPurposeMs() - startMs) / 1000, double{support::kFrameSeconds});
        if (leftOut == 0 && !engine::TextureCache::getInstance().isDecoding()) {
            _wholeAfterSeconds = _sinceLiftSeconds;
            _sinceLiftSeconds = -1;
        }
    }
    if (leftOut == 0 || !showsMore) {
        return;
    }
    const engine::Image drawn = readFrame();
    const engine::Image whole = director.captureFrame();
    // Making every picture ready is the figure's own work.
    base::Stalls::takeLongest();
    const int pixels = differingPixels(drawn, whole);
    _mostPixels = std::max(_mostPixels, pixels);
    // This maximum is not reset by `takeMostPixelsLeftOut`, so the saved pictures stay those of
    // the worst frame of the whole run.
    if (pixels > _mostPixelsOfAll) {
        _mostPixelsOfAll = pixels;
        drawn.savePng("build/screens/left-out-drawn.png");
        whole.savePng("build/screens/left-out-whole.png");
        // Nor are its writes, which would otherwise count in the next frame.
        base::Stalls::endFrame(false);
    }
}

}  // namespace bench
