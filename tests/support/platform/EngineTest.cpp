/*
 * Runs tests against the one shared director, inside the test's own process. The fixture gives the
 * director an empty scene, moves time on only in frames of fixed length, and sends touches
 * straight to the dispatcher as finger 0. Drawing is separate from stepping: draw() opens the
 * window if needed and stores a picture, which pixel() and countPixels() read until the next
 * draw(). Because the director outlives each fixture, the constructor sets it up afresh and the
 * destructor shuts it down.
 */
#include "support/platform/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/MissingResources.h"
#include "engine/Window.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

// The unary plus promotes a character-sized channel to int, so that it prints as a number and not
// as a character.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void PrintTo(const Vec2& vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

}  // namespace engine

namespace support {
namespace {

// The largest difference in one channel, not the sum: (10, 10, 10, 255) and (12, 5, 10, 255) are 5
// apart.
int colorDistance(engine::Color first, engine::Color second) {
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b),
                     std::abs(first.a - second.a)});
}

MATCHER_P2(IsNearColor, color, tolerance, "") {
    return colorDistance(arg, color) <= tolerance;
}
MATCHER_P2(IsNearPoint, point, tolerance, "") {
    return arg.distance(point) <= tolerance;
}

engine::TouchDispatcher& touches() {
    return engine::Director::getInstance().getTouchDispatcher();
}

}  // namespace

void openOffscreenWindow(engine::Size framePixels) {
    engine::Director& director = engine::Director::getInstance();
    // A window that exists is kept, so framePixels counts only in the call that creates it.
    if (director.getWindow()) {
        return;
    }
    // SDL picks its driver when its video starts, so these variables have to be set before the
    // window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    director.setWindow(engine::Window::create("Sorvane", framePixels));
    if (!director.getWindow()) {
        throw std::runtime_error("no offscreen window");
    }
}

void saveScreenshot(const std::string& name) {
    openOffscreenWindow();
    EXPECT_TRUE(engine::Director::getInstance().captureFrame().savePng(screensFolder() + name + ".png"));
}

testing::Matcher<engine::Color> isNear(engine::Color color, int tolerance) {
    return IsNearColor(color, tolerance);
}

testing::Matcher<engine::Vec2> isNear(engine::Vec2 point, float tolerance) {
    return IsNearPoint(point, tolerance);
}

EngineTest::EngineTest() : scene(engine::Scene::create()) {
    engine::FileUtils::getInstance().setResourceRoots({resources.path(), appContentFolder()});
    engine::FileUtils::getInstance().setSearchPaths({"UI"});
    // Discards reports from before this test, which would otherwise fail it in the destructor.
    base::takeMissingResources();
    director().replaceScene(scene);
    director().step(0);
}

EngineTest::~EngineTest() {
    // The member would hold its reference until after this body, so it is let go here, before the
    // director shuts down.
    scene = nullptr;
    director().shutDown();
    EXPECT_THAT(base::takeMissingResources(), testing::IsEmpty());
}

void EngineTest::advance(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 steps, while 0.008 s is 0.48 of a frame
    // and gives none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        director().step(kFrameSeconds);
    }
}

// No frame passes between the two events or after them, so a caller that waits for an effect must
// advance time.
void EngineTest::tap(engine::Vec2 point) {
    touches().touchBegan(0, point);
    touches().touchEnded(0, point);
}

void EngineTest::drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    touches().touchBegan(0, from);
    for (int move = 1; move <= moves; ++move) {
        // With 8 moves the weights are 1/8, 2/8 and so on up to 1, so the finger has reached the
        // end point before it lifts. With 0 moves no frame passes.
        touches().touchMoved(0, engine::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        director().step(kFrameSeconds);
    }
    touches().touchEnded(0, to);
}

const engine::Image& EngineTest::draw() {
    openOffscreenWindow();
    _frame = director().captureFrame();
    return _frame;
}

// Needs a draw() first. Design y grows upwards and picture rows grow downwards, hence the flip:
// with a 480 x 320 design and a 960 x 640 picture, (10, 10) reads column 20, row 639 - 20 = 619. A
// y equal to the design height would give row -1, so points must lie below it.
engine::Color EngineTest::pixel(float x, float y) const {
    const engine::Size design = director().getDesignSize();
    return _frame.at(
        static_cast<int>(x * static_cast<float>(_frame.getWidth()) / design.width),
        _frame.getHeight() - 1 - static_cast<int>(y * static_cast<float>(_frame.getHeight()) / design.height));
}

// Takes one sample per whole design unit, so the result does not grow with the picture's
// resolution: an area of 10.9 x 5 yields at most 10 * 5 = 50.
int EngineTest::countPixels(const engine::Rect& area, engine::Color color) const {
    constexpr int kTolerance = 24;
    int count = 0;
    for (int y = 0; y < static_cast<int>(area.size.height); ++y) {
        for (int x = 0; x < static_cast<int>(area.size.width); ++x) {
            const engine::Vec2 point = area.origin + engine::Vec2(x, y);
            count += colorDistance(pixel(point.x, point.y), color) <= kTolerance ? 1 : 0;
        }
    }
    return count;
}

}  // namespace support
