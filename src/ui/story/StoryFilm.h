#pragma once

#include <memory>

namespace engine {
class Node;
}
class RGame;
class StoryPlayer;

/// A scene's hold on one of the story's six films. A film whose script is missing ends as soon as it is started.
///
///     _film.load(game, section, getLayout());  // in init
///     _film.fadeInAndStart();                  // on continue
///     if (_film.advance(dt)) { leave(); }      // every frame
class StoryFilm {
public:
    static constexpr int kOpeningSection = 0;
    static constexpr int kClosingSection = 5;

    /// Adds the film of "flash/section_<section>" to the parent, hidden.
    void load(RGame* game, int section, engine::Node* parent, int zOrder = 0);

    void start();
    void fadeInAndStart();
    bool hasStarted() const { return _hasStarted; }

    /// True exactly once: in the first frame after the start in which the film is over.
    bool advance(float dt);

private:
    std::shared_ptr<StoryPlayer> _player;
    bool _hasStarted = false;
    bool _hasReportedEnd = false;
};
