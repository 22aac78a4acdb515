#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/story/StoryScript.h"

namespace engine {
class Button;
class Node;
class Text;
class Widget;
}  // namespace engine
class RGame;
class StoryStage;

/// Plays one film of the story: pictures, music and lines of text on a time line, with a skip and a pause button.
/// A scene adds the root node, calls `resume` to start, ticks it every frame and leaves once it has finished.
class StoryPlayer : public std::enable_shared_from_this<StoryPlayer> {
public:
    using Event = StoryEvent;

    /// Paused at its start. Empty when the script is missing or invalid.
    static std::shared_ptr<StoryPlayer> create(RGame* game, const std::string& scriptPath);

    StoryPlayer();
    ~StoryPlayer();

    /// Covers the screen, and takes every touch while it is visible.
    engine::Node* getRootNode() const;

    void resume();
    void pause();
    void tick(float dt);
    /// True after the script's end or the skip button.
    bool isFinished() const { return _isFinished; }

private:
    bool init(RGame* game, const std::string& scriptPath);
    void addTextLabel();
    void bindButtons();
    void togglePause();
    void fire(const Event& event);
    void showMessage(const std::string& text);

    engine::Ref<engine::Widget> _root;
    std::unique_ptr<StoryStage> _stage;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Button> _pauseButton;
    std::vector<Event> _events;
    std::size_t _nextEvent = 0;
    double _clockSeconds = 0;
    bool _isPaused = true;
    bool _isFinished = false;
};
