/*
 * Runs the game one frame at a time and feeds it touches, keys and replies. Time moves in `step`
 * alone, which lets requests and file jobs finish, advances the server's clock and the sound, and
 * then runs the engine's frame. Waits are built on `stepUntil`, and gestures put frames between
 * `fingerDown`, `fingerMove` and `fingerUp`. Log lines are gathered on the side under a mutex that
 * their readers take too.
 */
#include "support/GameDriver.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "base/JobQueue.h"
#include "core/app/Startup.h"
#include "engine/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace support {
namespace {

constexpr std::chrono::seconds kReplyLimit{60};
constexpr float kLogoShownSeconds = 1.3F;
constexpr float kSettleSeconds = 0.6F;

engine::Director& director() {
    return engine::Director::getInstance();
}

// Tries offsets from the top in steps of 20 until the view contains the node's centre, for each
// scroll view around it, innermost first. The extra step in the limit makes sure that the far end
// is tried: with a maximum of 50 the offsets are 0, 20, 40 and 50. A node that is already in view
// causes no scrolling.
void scrollIntoView(engine::Node* node) {
    constexpr float kScrollStep = 20;
    for (engine::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        auto* view = dynamic_cast<engine::ScrollView*>(ancestor);
        for (float offset = 0; view && !view->containsWorldPoint(centerOf(node)); offset += kScrollStep) {
            if (offset > view->getMaxScrollOffset() + kScrollStep) {
                break;
            }
            view->scrollTo(std::min(offset, view->getMaxScrollOffset()));
        }
    }
}

// Children are searched too, since a button inside the node may be what takes the touch.
bool isPressedWithin(const engine::Node* node) {
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    return (widget && widget->isPressed()) ||
           std::ranges::any_of(node->getChildren(), [](const auto& child) { return isPressedWithin(child); });
}

// Looks for a "$" directly followed by a letter or "?", so "$PRICE" is found but a price such as
// "$5" is not. The second character is unsigned because `std::isalpha` must not be given a
// negative value.
bool holdsPlaceholder(const std::string& text) {
    const auto startsOne = [](char first, unsigned char second) {
        return first == '$' && (std::isalpha(second) != 0 || second == '?');
    };
    return std::ranges::adjacent_find(text, startsOne) != text.end();
}

}  // namespace

// The game's wall clock reads the server's, so `step` moves both by advancing the server.
GameDriver::GameDriver()
    : _logRedirect([this](const std::string& line) { keepLogLine(line); }),
      _wallClock([this] { return _server.nowMs(); }) {
    _assets.write("Config/HttpLocation.json", _server.httpLocationJson());
}

GameDriver::~GameDriver() {
    stop();
}

void GameDriver::start(const GameOptions& options) {
    if (!tryToStart(options)) {
        throw std::runtime_error("the game did not start");
    }
}

bool GameDriver::tryToStart(const GameOptions& options) {
    // Only the first start copies the download. Later ones find `_options` set and keep the folder
    // as the game left it, including files that it deleted.
    if (!_options && options.downloaded) {
        using Copy = std::filesystem::copy_options;
        std::filesystem::copy(appContentFolder() + "../documents", _data.path(), Copy::recursive | Copy::skip_existing);
    }
    _options = options;
    auto& files = engine::FileUtils::getInstance();
    // The assets folder comes first so that its files win over the shipped ones.
    files.setResourceRoots({_assets.path(), appContentFolder()});
    files.setWritablePath(_data.path());

    startUpHook();
    gameInit(nullptr, nullptr, options.deviceId + "+" + _data.path(), "test+2");
    openOffscreenWindow(options.framePixels);
    if (!engine::Application::getCurrent()->applicationDidFinishLaunching()) {
        return false;
    }
    game().getMultiLanguage()->reloadDescription(options.language);
    _started = true;
    // A frame of zero length draws the scene without moving any clock.
    step(0);
    return true;
}

void GameDriver::startOnStillScene(const GameOptions& options) {
    start(options);
    // The first scene is drawn once its pictures are ready.
    stepUntil([this] { return scene()->isDrawnWhole(); });
    step(kLogoShownSeconds);
    scene()->stopAllActions();
}

// Also runs from the destructor, even if nothing was started or the game was stopped before, so
// `endGame` has to bear repeated calls.
void GameDriver::stop() {
    endGame();
    _started = false;
}

void GameDriver::restart() {
    stop();
    // Passes a copy because `tryToStart` assigns its argument to `_options`. Without an earlier
    // start, `value` throws.
    start(GameOptions(_options.value()));
}

void GameDriver::step(float seconds) {
    auto& http = engine::HttpClient::getInstance();
    // This waits in real time, while the game's clocks stand still, so the speed of the machine
    // does not change what a frame sees.
    if (_waitsForReplies && http.isBusy() && !http.waitForResponse(kReplyLimit)) {
        throw std::runtime_error("a request was never answered");
    }
    if (!base::JobQueue::waitForAll(kReplyLimit)) {
        throw std::runtime_error("the work on files never ended");
    }
    // The server takes whole milliseconds, so the fraction is carried over. Two frames of 1/60 s
    // advance it by 16 and then 17 ms; without the carry it would fall behind the game.
    _owedMs += seconds * 1000.0;
    const auto wholeMs = static_cast<std::int64_t>(_owedMs);
    _owedMs -= static_cast<double>(wholeMs);
    _server.advance(std::chrono::milliseconds(wholeMs));
    for (const float sample : _audio.advance(seconds)) {
        _loudness = std::max(_loudness, std::abs(sample));
    }
    if (_aroundFrame) {
        _aroundFrame([&] { director().step(seconds); });
    } else {
        director().step(seconds);
    }
}

void GameDriver::advance(float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        step();
    }
}

void GameDriver::stepUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is checked before each frame and once more after the last. If it holds at the
    // outset, no time passes. Callers such as `settle` and `finishSong` rely on it running just
    // once per frame.
    for (long framesLeft = std::lround(limitSeconds / kFrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw std::runtime_error("waited in vain in scene " + std::to_string(scene()->getSceneModel()) +
                                     ", which shows " + testing::PrintToString(shownTexts()));
        }
        step();
    }
}

void GameDriver::settle() {
    float quietSeconds = 0;
    stepUntil([&] {
        const bool busy = engine::HttpClient::getInstance().isBusy() || game().isTurningScene();
        // Any activity starts the count again: a request sent after 0.5 quiet seconds means
        // waiting the full 0.6 once more.
        quietSeconds = busy ? 0 : quietSeconds + kFrameSeconds;
        return quietSeconds > kSettleSeconds;
    });
}

void GameDriver::waitFor(std::string_view path, float limitSeconds) {
    stepUntil([path] { return isShown(path); }, limitSeconds);
}

void GameDriver::waitForScene(SceneIds::EScene id, float limitSeconds) {
    // A scene that has asked for the next one while its cover opened is never seen at rest.
    stepUntil([&] { return scene()->getSceneModel() == id; }, limitSeconds);
    stepUntil([&] { return !game().isTurningScene() || scene()->getSceneModel() != id; }, limitSeconds);
}

void GameDriver::goToScene(SceneIds::EScene id) {
    stepUntil([this] { return !game().isTurningScene(); });
    // Compares the scene objects, not their ids, so going to a scene of the same kind works too.
    // The weak reference does not keep the old scene alive.
    const engine::WeakRef<RScene> left = scene();
    game().turnToScene(id);
    stepUntil([&] { return scene() != left.get(); });
    waitForScene(id);
}

void GameDriver::press(engine::Node* node, float holdSeconds) {
    scrollIntoView(node);
    const engine::Vec2 point = centerOf(node);
    const engine::Ref<engine::Widget> widget = dynamic_cast<engine::Widget*>(node);
    const bool takesTouches = widget && widget->isTouchEnabled() && widget->isEnabled();
    fingerDown(0, point);
    // Checked before any frame runs, while the finger is still down. Plain nodes and disabled
    // widgets are exempt, as they are not expected to react.
    if (takesTouches && !isPressedWithin(node)) {
        throw std::runtime_error("the touch did not reach \"" + node->getName() + "\"; the screen shows " +
                                 testing::PrintToString(shownTexts()));
    }
    // Even a tap, with a hold of 0, lasts one frame, so the game sees the press before the
    // release.
    advance(std::max(holdSeconds, kFrameSeconds));
    fingerUp(0, point);
    step();
}

void GameDriver::tapAt(engine::Vec2 point) {
    fingerDown(0, point);
    step();
    fingerUp(0, point);
    step();
}

void GameDriver::drag(engine::Vec2 from, engine::Vec2 to, float seconds, float restSeconds) {
    // At least one move is made, however short the time, and the last one lands exactly on `to`.
    const long moves = std::max(1L, std::lround(seconds / kFrameSeconds));
    fingerDown(0, from);
    for (long move = 1; move <= moves; ++move) {
        fingerMove(0, engine::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        step();
    }
    advance(restSeconds);
    fingerUp(0, to);
    step();
}

void GameDriver::type(std::string_view path, std::string_view text) {
    tap(path);
    engine::Keyboard& keyboard = director().getKeyboard();
    const auto* field = dynamic_cast<engine::TextField*>(keyboard.getFocus());
    if (!field) {
        throw std::runtime_error("\"" + std::string(path) + "\" cannot be typed into");
    }
    // Backspace deletes what is before the cursor, so the cursor must be at the end for the loop
    // to empty the field.
    keyboard.pressKey(engine::Key::End);
    while (!field->getString().empty()) {
        keyboard.pressKey(engine::Key::Backspace);
    }
    keyboard.typeText(text);
    step();
}

void GameDriver::fingerDown(int finger, engine::Vec2 point) {
    director().getTouchDispatcher().touchBegan(finger, point);
}

void GameDriver::fingerMove(int finger, engine::Vec2 point) {
    director().getTouchDispatcher().touchMoved(finger, point);
}

namespace {

// `fingerUp` is static and has no driver to ask, so the hook is shared by all drivers. It outlives
// them and stays until `setOnLift` replaces it.
std::function<void()>& liftHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void GameDriver::setOnLift(std::function<void()> onLift) {
    liftHook() = std::move(onLift);
}

void GameDriver::fingerUp(int finger, engine::Vec2 point) {
    if (liftHook()) {
        liftHook()();
    }
    director().getTouchDispatcher().touchEnded(finger, point);
}

void GameDriver::screenshot(const std::string& name) {
    saveScreenshot(name);
    for (const std::string& text : shownTexts()) {
        EXPECT_FALSE(holdsPlaceholder(text)) << name << " shows: " << text;
    }
}

bool GameDriver::logged(std::string_view part) const {
    const std::scoped_lock lock(_logMutex);
    return _log.find(part) != std::string::npos;
}

std::vector<std::string> GameDriver::loggedLines(const std::vector<std::string>& parts) const {
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> lines;
    // Each stored line ends with a line feed, so none is missed at the end. A line that holds
    // several of the parts is listed once.
    for (std::size_t start = 0, end = 0; (end = _log.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(_log).substr(start, end - start);
        if (std::ranges::any_of(parts, [line](const std::string& part) { return line.find(part) != line.npos; })) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

void GameDriver::keepLogLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    const std::scoped_lock lock(_logMutex);
    _log += line + "\n";
}

}  // namespace support
