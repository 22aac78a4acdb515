/*
 * Counts the requests in flight and shows one overlay for all of them. The first show() attaches
 * it to the current scene and the remove() that brings the count to zero detaches it, so every
 * show() needs its own remove().
 */
#include "scenes/flow/CommunicatingUI.h"

#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr const char* kSpinnerAtlas = "communicating/communicating_plist.plist";
constexpr float kDimSeconds = 0.5F;
/// Above a panel or a guide dialog that opens while the request is in flight.
constexpr int kOverlayZOrder = 5000;

}  // namespace

CommunicatingUI::CommunicatingUI(RGame* game)
    : _game(game),
      _overlayRoot(engine::takeChild(engine::loadLayout("popup/popup.csb").get(), "panel_back")),
      _grayBack(engine::child(_overlayRoot, "grayback")),
      _spinnerPanel(engine::child(_grayBack, "panel_adapt")) {
    UIUtils::adaptNode(_spinnerPanel);
    _overlayRoot->setLocalZOrder(kOverlayZOrder);
    _pictures.add(kSpinnerAtlas);
}

void CommunicatingUI::show() {
    RScene* scene = _game->getCurrentScene();
    // The count rises even without a scene, so that the matching remove() still balances it.
    if (_busyCount++ > 0 || !scene) {
        return;
    }
    addSpinner();
    UIUtils::addNodeFadeIn(scene, _overlayRoot);
    UIUtils::nodeFadeIn(_grayBack, kDimSeconds);
}

void CommunicatingUI::remove() {
    // Stopping at zero keeps a surplus remove() from swallowing the next show().
    _busyCount = std::max(_busyCount - 1, 0);
    if (_busyCount == 0) {
        _overlayRoot->removeFromParent();
        // Each first show() adds a new spinner, so the old one must go or they would pile up.
        _spinnerPanel->removeAllChildren();
    }
}

void CommunicatingUI::addSpinner() {
    engine::SpriteFrameCache::getInstance().addAtlas(kSpinnerAtlas);
    auto& animations = engine::AnimationCache::getInstance();
    animations.addAnimations("Config/animations.plist");

    const auto spinner = engine::Sprite::createWithFrame("communicating/1.png");
    _spinnerPanel->addChild(spinner);
    spinner->setPosition(_spinnerPanel->getContentSize().center());
    if (engine::FrameAnimation* turning = animations.get("communicating")) {
        // One round for each run, as repeatForever() does the repeating. Without the animation the
        // first picture simply stands still.
        turning->loops = 1;
        spinner->run(engine::repeatForever(engine::animate(turning)));
    }
}
