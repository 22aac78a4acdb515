#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "audio/Output.h"
#include "base/Log.h"
#include "base/WallClock.h"
#include "core/RGame.h"
#include "scenes/flow/RScene.h"
#include "support/LocalServer.h"
#include "support/Screen.h"
#include "support/platform/EngineTest.h"

namespace support {

struct GameOptions {
    /// Whether the document directory starts as a complete download leaves it, or empty.
    bool downloaded = true;
    engine::Size framePixels = engine::kDefaultDesignSize;
    MultiLanguage::ELanguageType language = MultiLanguage::ELanguageType_English;
    std::string deviceId = "test-device";
};

/// Plays the real game, offscreen, against the real server, in a data folder of its own. Time passes only in `step`:
/// the frame clock, the wall clocks of the game and the server, and the sound all move together. Screen.h reads what
/// is shown. What cannot be done (a widget is not there or is covered, a wait runs out) throws and so fails the test.
class GameDriver {
public:
    GameDriver();
    ~GameDriver();

    // The game's life

    /// Starts the game as a host does, up to the logo's first frame. Stored files survive from an earlier start.
    void start(const GameOptions& options = {});
    /// The same for a start that may fail.
    bool tryToStart(const GameOptions& options = {});
    /// Starts the game and stops the logo short of its end: a still scene to open boxes and panels over.
    void startOnStillScene(const GameOptions& options = {});
    void stop();
    void restart();
    bool isStarted() const { return _started; }

    RGame& game() const { return *RGame::getInstance(); }
    model::User& user() const { return game().getUserMutable(); }
    RScene* scene() const { return game().getCurrentScene(); }
    LocalServer& server() { return _server; }
    const std::string& documentDir() const { return _data.path(); }
    /// Files written here, such as "Config/version.json", take the place of the shipped ones.
    const TemporaryFolder& assets() const { return _assets; }
    const TemporaryFolder& documents() const { return _data; }

    // Time

    /// One frame. A request in flight is waited for first, so each frame delivers one reply or more, and so is the
    /// work on files (`base::JobQueue`).
    void step(float seconds = kFrameSeconds);
    /// Frames of normal length.
    void advance(float seconds);
    void stepUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    /// Until no request is in flight and no scene is changing, and then for as long as a box takes to fade in.
    void settle();
    void waitFor(std::string_view path, float limitSeconds = 30);
    /// Until that scene is current and its cover has opened.
    void waitForScene(SceneIds::EScene id, float limitSeconds = 30);
    /// Asks for the scene as a button would, and waits for it.
    void goToScene(SceneIds::EScene id);
    /// Switch this off while a server holds a reply back.
    void setWaitsForReplies(bool waits) { _waitsForReplies = waits; }
    /// Called with the game's part of each frame, which it must run once, so that it can be timed; null for none.
    void setAroundFrame(std::function<void(const std::function<void()>& frame)> around) {
        _aroundFrame = std::move(around);
    }

    // Input, through the engine's hit testing. Points are design points.

    /// Scrolls the widget into view and taps its centre. It fails when the widget takes touches but something else
    /// gets this one; use `tapAt` to show that a widget is covered. A frame passes after the press and the release.
    void tap(std::string_view path) { press(findNode(path), 0); }
    void tap(engine::Node* node) { press(node, 0); }
    void tapAndSettle(std::string_view path) {
        tap(path);
        settle();
    }
    void longPress(std::string_view path) { longPress(findNode(path)); }
    void longPress(engine::Node* node) { press(node, kLongPressHoldSeconds); }
    void tapAt(engine::Vec2 point);
    /// Moves one finger from `from` to `to` in even steps a frame apart, and lifts it after it has rested there for
    /// `restSeconds`; a finger that rests before it lifts throws nothing.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3F, float restSeconds = 0);
    /// Taps the field, empties it and types.
    void type(std::string_view path, std::string_view text);

    /// Single fingers, for several at once. No time passes.
    static void fingerDown(int finger, engine::Vec2 point);
    static void fingerMove(int finger, engine::Vec2 point);
    static void fingerUp(int finger, engine::Vec2 point);
    /// Called as each finger lifts, before the game sees it; null for none.
    static void setOnLift(std::function<void()> onLift);

    // Output

    /// Draws into build/screens/<name>.png. A placeholder such as "$PRICE" in a shown text fails the test.
    static void screenshot(const std::string& name);
    /// The loudest sample, 0 to 1, since the last call.
    float takeLoudness() { return std::exchange(_loudness, 0); }
    /// Whether a line of the log so far holds this.
    bool logged(std::string_view part) const;
    /// The lines of the log so far that hold one of these, in order.
    std::vector<std::string> loggedLines(const std::vector<std::string>& parts) const;

private:
    static constexpr float kLongPressHoldSeconds = 0.5F;

    void press(engine::Node* node, float holdSeconds);
    void keepLogLine(const std::string& line);

    mutable std::mutex _logMutex;
    std::string _log;
    base::LogRedirect _logRedirect;
    TemporaryFolder _assets;
    TemporaryFolder _data;
    LocalServer _server;
    base::WallClockOverride _wallClock;
    audio::ManualOutput _audio;
    /// Those of the last start.
    std::optional<GameOptions> _options;
    std::function<void(const std::function<void()>& frame)> _aroundFrame;
    double _owedMs = 0;
    float _loudness = 0;
    bool _started = false;
    bool _waitsForReplies = true;
};

}  // namespace support
