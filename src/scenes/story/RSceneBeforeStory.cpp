/*
 * Leads from the title page into the story mode as a chain of callbacks. A tap on the page
 * requests the data, the answer starts the opening animation, and its last frame starts the film
 * or skips it. The film is then moved on by update(), which changes the scene when the film
 * reports its end.
 */
#include "scenes/story/RSceneBeforeStory.h"

#include "core/Preference.h"
#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "net/client/RemoterServers.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr const char* kLayoutPath = "before_story/before_story.csb";
constexpr int kLastOpeningFrame = 70;
/// Behind the title page, which the opening animation clears away.
constexpr int kFilmOrder = -1000;

}  // namespace

engine::Ref<RSceneBeforeStory> RSceneBeforeStory::create(RGame* game) {
    return engine::makeInitialised<RSceneBeforeStory>(game);
}

bool RSceneBeforeStory::init(RGame* game) {
    initMenu(game, kLayoutPath);
    addCommonFlash();
    for (const char* name : {"panel_enter", "button_back", "button_skip", "flower_back"}) {
        UIUtils::adaptNode(widget(name));
    }
    for (const char* name : {"flashback", "button_skip", "button_back"}) {
        widget(name)->setVisible(false);
    }
    _timeline = engine::loadTimeline(kLayoutPath);
    run(_timeline);

    onSilentTap(widget("button_skip"), [this] { turnToScene(EScene_StoryMode); });
    onSilentTap(widget("panel_enter"), [this] { beginStoryMode(); });
    loadMenuMusic(EBGM_Background);
    // Loaded here, ahead of its start, so that it lies ready behind the title page while the
    // animation plays.
    _film.load(game, StoryFilm::kOpeningSection, getLayout(), kFilmOrder);
    return true;
}

void RSceneBeforeStory::scheduleFuncsBegin() {
    playMenuMusic(EBGM_Background);
    scheduleUpdate();
}

void RSceneBeforeStory::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("before_story/before_story.plist");
}

void RSceneBeforeStory::beginStoryMode() {
    // The status is ignored, so the opening plays whatever the answer says. The wrapper drops the
    // answer if the scene has gone by then.
    getGame()->getRemoteServers()->getDataBeforeStory(engine::whileAlive(this, [this](int) { playOpening(); }));
}

void RSceneBeforeStory::playOpening() {
    widget("panel_enter")->setVisible(false);
    // Set before playing, so that the callback is in place when frame 70 is reached.
    _timeline->setLastFrameCallback(engine::whileAlive(this, [this] { playStoryMovie(); }));
    _timeline->gotoFrameAndPlay(0, kLastOpeningFrame, false);
}

void RSceneBeforeStory::playStoryMovie() {
    if (getGame()->getPreference()->isSkipPrologueEnabled()) {
        turnToScene(EScene_StoryMode);
    } else {
        _film.start();
    }
}

// Adds the button sound to the change of scene. The end of the film goes to the game directly and
// stays silent.
void RSceneBeforeStory::turnToScene(EScene scene) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    getGame()->turnToScene(scene);
}

void RSceneBeforeStory::update(float dt) {
    // Runs from the first scheduled frame, long before the film is started.
    if (_film.advance(dt)) {
        getGame()->turnToScene(EScene_StoryMode);
    }
}
