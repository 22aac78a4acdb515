/*
 * Works the open prop selection. propItem() finds a prop by the tag of its row or slot, and the
 * buying and choosing steps tap a child widget inside it.
 */
#include "support/steps/PropSteps.h"

#include <stdexcept>

#include "engine/widgets/Lookup.h"

namespace support {
namespace {

constexpr float kStartAnimationSeconds = 0.5F;

}  // namespace

engine::Widget* propItem(int propId) {
    // Tags are compared only among nodes with these three names, so the same tag on another kind
    // of node is not mistaken for a prop.
    for (const char* name : {"image_prop_background", "special_prop_1", "special_prop_2"}) {
        for (engine::Node* item : findAll(name)) {
            if (item->getTag() == propId) {
                // The cast to a reference throws std::bad_cast for a node that is no widget, so
                // the result is never null.
                return &dynamic_cast<engine::Widget&>(*item);
            }
        }
    }
    throw std::runtime_error("prop " + std::to_string(propId) + " is not offered");
}

void buyProp(GameDriver& driver, int propId) {
    driver.tap(engine::child(propItem(propId), "button_buy"));
    driver.settle();
    driver.tap("button_yes");
    driver.settle();
}

// Neither settles nor advances; that is left to the caller.
void toggleProp(GameDriver& driver, int propId) {
    driver.tap(engine::child(propItem(propId), "select_background"));
}

void tapStart(GameDriver& driver) {
    driver.tap("button_start");
    driver.advance(kStartAnimationSeconds);
    driver.settle();
}

void startFromPropSelection(GameDriver& driver) {
    driver.waitFor("button_start");
    driver.settle();
    driver.tap("button_start");
    // Unlike tapStart(), this does not settle, so the caller gets control while the scene is still
    // turning.
    driver.stepUntil([&] { return driver.game().isTurningScene(); });
}

}  // namespace support
