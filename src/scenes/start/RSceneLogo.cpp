/*
 * Plays the logo timeline once and turns to the welcome scene at its last frame, while the game's
 * initialisation is started on another thread.
 */
#include "scenes/start/RSceneLogo.h"

#include "core/RGame.h"
#include "core/sound/SoundSystem.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr const char* kLayout = "logo/logo.csb";
constexpr int kLastFrame = 80;

}  // namespace

engine::Ref<RSceneLogo> RSceneLogo::create(RGame* game) {
    return engine::makeInitialised<RSceneLogo>(game);
}

bool RSceneLogo::init(RGame* game) {
    initIScene(game);
    addChild(engine::loadLayout(kLayout));

    const auto timeline = engine::loadTimeline(kLayout);
    run(timeline);
    timeline->gotoFrameAndPlay(0, kLastFrame, false);
    // Reaching frame 80 is what triggers the turn; the start-up work begun below has no part in
    // it.
    timeline->setLastFrameCallback([game] { game->turnToScene(EScene_WelcomePage); });
    UIUtils::adaptNode(this, "Title");

    game->initGameInOtherThread();
    game->getSoundSystem()->onActivate();
    return true;
}
