/*
 * Wraps a StoryPlayer so that a scene can load a film early, start it later and poll for its end,
 * with or without a script.
 */
#include "ui/story/StoryFilm.h"

#include "engine/scene/Node.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/story/StoryPlayer.h"

namespace {

constexpr float kFadeInSeconds = 0.5F;

}  // namespace

void StoryFilm::load(RGame* game, int section, engine::Node* parent, int zOrder) {
    _player = StoryPlayer::create(game, documentPath("flash/section_" + std::to_string(section) + "/config.json"));
    if (_player) {
        _player->getRootNode()->setVisible(false);
        parent->addChild(_player->getRootNode(), zOrder);
    }
}

void StoryFilm::start() {
    // Set without a player too, so that the next advance reports the end and the scene moves on.
    _hasStarted = true;
    if (_player) {
        _player->getRootNode()->setVisible(true);
        _player->resume();
    }
}

void StoryFilm::fadeInAndStart() {
    start();
    if (_player) {
        UIUtils::nodeFadeIn(_player->getRootNode(), kFadeInSeconds);
    }
}

bool StoryFilm::advance(float dt) {
    if (!_hasStarted || _hasReportedEnd) {
        return false;
    }
    if (_player) {
        _player->tick(dt);
    }
    // Latched, so that the check at the top turns later frames away.
    _hasReportedEnd = !_player || _player->isFinished();
    return _hasReportedEnd;
}
