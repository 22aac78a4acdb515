/*
 * Times a step and drawing of the shown menu against the reference frame, then states its draw
 * calls.
 */
#include "bench/support/ScreenFigures.h"

#include "bench/support/Figure.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "support/GameDriver.h"

namespace bench {

void measureMenuFrame(const std::string& what, support::GameDriver& driver, const ReferenceFrame& reference) {
    engine::Director& director = engine::Director::getInstance();
    const auto times = reference.compare([&] {
        driver.step();
        director.draw();
    });
    atMost(what, times.ratio(), 1.5, "x the reference frame");
    // Each comparison round ends with the menu's own drawing, which these statistics follow.
    atMost("its draw calls", director.getRenderer().getStatistics().drawCalls, 80, "calls");
}

}  // namespace bench
