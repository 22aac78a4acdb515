#pragma once

#include <gmock/gmock.h>

#include <iosfwd>

#include "engine/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/platform/Paths.h"

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
}  // namespace engine

namespace support {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// Gives the director a window that needs no display, unless it has one.
void openOffscreenWindow(engine::Size framePixels = engine::kDefaultDesignSize);
/// Draws the running scene into build/screens/<name>.png.
void saveScreenshot(const std::string& name);

testing::Matcher<engine::Color> isNear(engine::Color color, int tolerance = 3);
testing::Matcher<engine::Vec2> isNear(engine::Vec2 point, float tolerance = 0.01f);

/// An empty running scene on stepped time. Resources come from `resources`, then from the packed content. A window is
/// opened only when the test draws, and a resource reported as missing fails the test unless the test takes the report.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static engine::Director& director() { return engine::Director::getInstance(); }
    /// Steps frames of `kFrameSeconds`.
    static void advance(float seconds);
    static void tap(engine::Vec2 point);
    /// One frame passes after each of the `moves`.
    static void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8);

    /// Draws the scene; `pixel` then reads from that picture.
    const engine::Image& draw();
    /// At a design point.
    engine::Color pixel(float x, float y) const;
    /// How many pixels of the area are near the colour.
    int countPixels(const engine::Rect& area, engine::Color color) const;

    /// Adds a node to the scene.
    template <class T>
    T* add(engine::Ref<T> node, engine::Vec2 position = {}) {
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    TemporaryFolder resources;
    engine::Ref<engine::Scene> scene;

private:
    engine::Image _frame;
};

}  // namespace support
