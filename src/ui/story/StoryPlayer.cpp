/*
 * Builds a film from its script and plays it against its own clock. create hands over a player
 * only if init could parse the script; init then fills the stage and takes over the sorted events.
 * From then on tick moves the clock and passes due events to fire, which forwards them to the
 * stage or the text label. Both the End event and the skip button merely set a flag that the owner
 * polls.
 */
#include "ui/story/StoryPlayer.h"

#include "base/Log.h"
#include "core/util/StrTool.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Lookup.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/helpers/WidgetActions.h"
#include "ui/story/StoryStage.h"

namespace {

constexpr float kMessageFontSize = 25;
constexpr float kMessageFadeSeconds = 0.12F;

std::string folderOf(const std::string& path) {
    std::string name;
    std::string folder;
    StrTool::splitFileName(path, name, folder);
    return folder;
}

}  // namespace

std::shared_ptr<StoryPlayer> StoryPlayer::create(RGame* game, const std::string& scriptPath) {
    auto player = std::make_shared<StoryPlayer>();
    return player->init(game, scriptPath) ? player : nullptr;
}

// Defaulted here because the header only forward-declares StoryStage, and destroying the
// unique_ptr needs the complete type.
StoryPlayer::StoryPlayer() = default;
StoryPlayer::~StoryPlayer() = default;

bool StoryPlayer::init(RGame* game, const std::string& scriptPath) {
    // A file that can't be read becomes empty text, so it ends in the same branch as a script
    // without a layout.
    auto script = StoryScript::parse(engine::FileUtils::getInstance().read(scriptPath).value_or(""));
    if (!script) {
        base::log("story script %s is missing or has no layout", scriptPath.c_str());
        return false;
    }

    _root = engine::loadLayout("story_player/story_player.csb");
    _root->setName("StoryPlayer");
    UIUtils::adaptNode(_root.get(), "adapt");
    addTextLabel();
    bindButtons();

    // The stage keeps a reference to a node inside the root. The root is declared before the stage
    // and so is destroyed after it; keep that order of the fields.
    _stage = std::make_unique<StoryStage>(*game, *engine::child(_root, "stage"), folderOf(scriptPath));
    for (const StoryResource& resource : script->resources) {
        _stage->add(resource);
    }
    // Already sorted by time, which tick relies on: it looks at the next event alone, so a late
    // one in front would hold back the rest.
    _events = std::move(script->events);
    return true;
}

// The layout's placeholder lends its size and position to the label. Both share one parent, so the
// position means the same for either.
void StoryPlayer::addTextLabel() {
    engine::Widget* placeholder = engine::child(_root, "text");
    placeholder->setVisible(false);
    _label = engine::Text::create("", kGameFont, kMessageFontSize);
    _label->setName("message");
    _label->setContentSize(placeholder->getContentSize());
    _label->setPosition(placeholder->getPosition());
    if (engine::Node* parent = placeholder->getParent()) {
        parent->addChild(_label);
    }
}

void StoryPlayer::bindButtons() {
    // init calls this once the shared_ptr in create owns the player. In the constructor,
    // weak_from_this would still be empty.
    onTap(_root.get(), "skip", engine::whileAlive(this, [this] { _isFinished = true; }));
    _pauseButton = engine::child<engine::Button>(_root, "pause");
    onTap(_pauseButton.get(), engine::whileAlive(this, [this] { togglePause(); }));
}

engine::Node* StoryPlayer::getRootNode() const {
    return _root.get();
}

// The button's pictures change here alone. A scene that calls pause or resume directly leaves them
// as they are.
void StoryPlayer::togglePause() {
    engine::SpriteFrameCache::getInstance().addAtlas("UI/story_player/story_player.plist");
    if (_isPaused) {
        _pauseButton->loadTextures("story_player/zt.png", "story_player/zt2.png");
        resume();
    } else {
        _pauseButton->loadTextures("story_player/ksh2.png", "story_player/ksh.png");
        pause();
    }
}

void StoryPlayer::resume() {
    _isPaused = false;
    _stage->setPaused(false);
}

void StoryPlayer::pause() {
    _isPaused = true;
    _stage->setPaused(true);
}

void StoryPlayer::tick(float dt) {
    // Returning before the clock moves makes event times count played seconds, not real ones.
    // Events after the end or a skip never fire.
    if (_isPaused || _isFinished) {
        return;
    }
    _clockSeconds += dt;
    _stage->forgetEndedMusic();
    // One event a frame: those that are due together follow each other.
    if (_nextEvent < _events.size() && _events[_nextEvent].time < _clockSeconds) {
        // If a long frame takes the clock from 0.9 to 1.6, events at 1.0, 1.0 and 1.5 fire in this
        // frame and the next two.
        fire(_events[_nextEvent++]);
    }
}

void StoryPlayer::fire(const Event& event) {
    switch (event.kind) {
        case Event::Kind::StartMusic:
            _stage->startMusic(event.argument);
            break;
        case Event::Kind::StartSkeleton:
            _stage->startSkeleton(event.argument);
            break;
        case Event::Kind::StopSkeleton:
            _stage->stopSkeleton(event.argument);
            break;
        case Event::Kind::StartVector:
            _stage->startVector(event.argument);
            break;
        case Event::Kind::StopVector:
            _stage->stopVector(event.argument);
            break;
        case Event::Kind::End:
            // The owner sees the film as finished when the fade begins, not when it is over. The
            // fade is an action of the stage's node and needs no further tick.
            _isFinished = true;
            _stage->fadeOut();
            break;
        case Event::Kind::Message:
            showMessage(event.argument);
            break;
    }
}

void StoryPlayer::showMessage(const std::string& text) {
    // The text is swapped between the two fades, while the label is invisible, so a new line is up
    // after 0.24 seconds.
    _label->run(engine::sequence(engine::fadeOut(kMessageFadeSeconds), ActionInstant_Text_LoadTexture::create(text),
                                 engine::fadeIn(kMessageFadeSeconds)));
}
