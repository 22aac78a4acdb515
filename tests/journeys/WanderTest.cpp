#include <cstdlib>
#include <map>
#include <memory>
#include <random>

#include "engine/Director.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TextField.h"
#include "model/UserRecords.h"
#include "net/login/Credentials.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/SongSteps.h"
#include "support/steps/StorySteps.h"
#include "ui/guide/RUIComGuide.h"

// A player who taps and drags anywhere, on every screen, while the network misbehaves. Once it is well again, he must
// still find his way to the hub and play.

namespace {

using namespace support;

/// What CI runs; SORVANE_WANDER_STEPS asks for more, and SORVANE_WANDER_SEED for another walk.
constexpr long kUsualSteps = 20'000;
constexpr long kUsualSeed = 1'780'315;
/// How long the player takes, once the network is well, to find the hub by taps alone.
constexpr int kStepsToFindTheHub = 3'000;
/// After this many steps on the start screens, he logs in properly, so that the wander reaches the game's inside.
constexpr int kStepsBeforeLoggingIn = 100;
constexpr int kMostFramesOfAWait = 120;
constexpr int kMostFramesOfADelay = 240;
/// A minute of the game's time.
constexpr int kMostFramesOfALongDelay = 3'600;
constexpr int kStepsBetweenForgettingRequests = 500;
constexpr int kFullStamina = 200;
/// Every so often the player sets out on a real errand, through the screens where a lost reply hurts most.
constexpr int kStepsBetweenErrands = 2'500;

long numberFromEnvironment(const char* name, long usual) {
    const char* asked = std::getenv(name);
    return asked ? std::max(1L, std::strtol(asked, nullptr, 10)) : usual;
}

engine::Director& director() {
    return engine::Director::getInstance();
}

void collectTouchable(engine::Node* node, std::vector<engine::Widget*>& found) {
    if (!node->isVisible()) {
        return;
    }
    if (auto* widget = dynamic_cast<engine::Widget*>(node); widget && widget->isTouchEnabled() && widget->isEnabled()) {
        found.push_back(widget);
    }
    for (const auto& child : node->getChildren()) {
        collectTouchable(child, found);
    }
}

std::vector<engine::Widget*> touchableWidgets() {
    std::vector<engine::Widget*> found;
    if (engine::Scene* scene = director().getRunningScene()) {
        collectTouchable(scene, found);
    }
    return found;
}

bool isPressedWithin(const engine::Node* node) {
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    return (widget && widget->isPressed()) ||
           std::ranges::any_of(node->getChildren(), [](const auto& child) { return isPressedWithin(child); });
}

/// The words of the buttons that close a box or lead back, which a player tries first when he wants out.
bool leadsOut(const engine::Widget* widget) {
    static const std::vector<std::string> kWords = {"close",    "back", "sure",   "ok",      "yes",
                                                    "continue", "skip", "cancel", "confirm", "receive"};
    const std::string& name = widget->getName();
    return std::ranges::any_of(kWords, [&](const std::string& word) { return name.find(word) != std::string::npos; });
}

constexpr int kSpoilings = 8;

/// One of the ways in which a request goes wrong; `detail` picks among their kinds.
Fault spoiling(int kind, int detail) {
    // Refusals that a player meets, and some that only a confused server would give.
    static const std::vector<int> kStatuses = {1,      100001, 100002, 100003, 100007, 100014,
                                               100099, 110001, 110003, 120001, 200005};
    // Enciphered as they should be, and of the wrong shape.
    static const std::vector<std::string> kOddBodies = {
        "", "{}", "[]", "null", "7", R"("x")", "[{}]", "[7, -1]", R"({"id": "x", "gold": -5})"};
    const auto index = static_cast<std::size_t>(detail);
    switch (kind) {
        case 0:
            return Fault::dropBefore();
        case 1:
            return Fault::dropAfter();
        case 2:
            return Fault::cutOff();
        case 3:
            return Fault::garble();
        case 4:
            return Fault::refuse(kStatuses[index % kStatuses.size()]);
        case 5:
            return Fault::answer(kOddBodies[index % kOddBodies.size()]);
        case 6:
            return Fault::http(detail % 2 == 0 ? 500 : 404, "<html>busy</html>");
        default:
            // As a broken gateway answers, with neither status header.
            return Fault::http(200, kOddBodies[index % kOddBodies.size()]);
    }
}

/// Most rules spoil whatever comes next; some wait for a download or for the account service.
std::string spoiledPath(int choice) {
    static const std::vector<std::string> kPaths = {"", "", "", "", "/files/", "/account/"};
    return kPaths[static_cast<std::size_t>(choice) % kPaths.size()];
}

/// Spoils about one request in six. It runs on the proxy's thread, which alone draws from `random`.
Fault flaky(const std::shared_ptr<std::mt19937>& random) {
    constexpr int kOdds = 6;
    return {[random](const Fault::Forward& forward) {
        const int roll = std::uniform_int_distribution(0, kOdds * kSpoilings - 1)(*random);
        return roll < kSpoilings ? spoiling(roll, roll * 7).reply(forward) : forward();
    }};
}

bool isStartScene(int sceneId) {
    return sceneId == RScene::EScene_Logo || sceneId == RScene::EScene_WelcomePage;
}

class Wander : public ClientTest {
protected:
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(_random); }
    bool oneIn(int times) { return below(times) == 0; }
    engine::Vec2 anyPoint() {
        return {static_cast<float>(below(static_cast<int>(engine::kDefaultDesignSize.width))),
                static_cast<float>(below(static_cast<int>(engine::kDefaultDesignSize.height)))};
    }

    /// One thing that a restless player does.
    void act(bool wantsOut) {
        const std::vector<engine::Widget*> widgets = touchableWidgets();
        std::vector<engine::Widget*> ways;
        std::ranges::copy_if(widgets, std::back_inserter(ways), leadsOut);
        // Now and then even a restless player looks for the way out, or he would stay on a screen of many buttons.
        const int choice = below(100);
        if (!ways.empty() && choice < (wantsOut ? 60 : 15)) {
            tapAt(centerOf(ways[below(static_cast<int>(ways.size()))]));
        } else if (!widgets.empty() && choice < 70) {
            tapAt(centerOf(widgets[below(static_cast<int>(widgets.size()))]));
        } else if (choice < 78) {
            tapAt(anyPoint());
        } else if (choice < 86) {
            drag(anyPoint(), anyPoint(), static_cast<float>(1 + below(30)) * kFrameSeconds);
        } else if (choice < 90) {
            typeSomething();
        } else {
            advance(static_cast<float>(1 + below(kMostFramesOfAWait)) * kFrameSeconds);
        }
    }

    void typeSomething() {
        static const std::vector<std::string> kTexts = {
            "", "Moth", "x", "0", "Ünïcødé 名字", "a very long name indeed", "%s%n\"'<>", "aster"};
        engine::Keyboard& keyboard = director().getKeyboard();
        if (dynamic_cast<engine::TextField*>(keyboard.getFocus())) {
            if (oneIn(2)) {
                keyboard.pressKey(engine::Key::Backspace);
            }
            keyboard.typeText(kTexts[below(static_cast<int>(kTexts.size()))]);
        }
        step();
    }

    /// Now and then spoils the next request, or holds every request back for a while.
    void misbehave() {
        if (_framesHeld > 0) {
            if (--_framesHeld == 0) {
                proxy.release();
                setWaitsForReplies(true);
            }
            return;
        }
        if (!oneIn(12)) {
            return;
        }
        proxy.clearRules();
        if (oneIn(4)) {
            // The hold lasts in frames, so the game sees a slow network, not a dead one.
            proxy.on("", Fault::hold());
            setWaitsForReplies(false);
            _framesHeld = 1 + below(oneIn(10) ? kMostFramesOfALongDelay : kMostFramesOfADelay);
        } else {
            proxy.on(spoiledPath(below(100)), spoiling(below(kSpoilings), below(100)));
        }
    }

    /// Under faults of its own. A wait that runs out only means that the network won, so the wander goes on from
    /// wherever the errand stopped.
    void runErrand(long number) {
        heal();
        server().changeUser(kSampleUserId, [](model::User& user) { user.setMuscle(kFullStamina); });
        try {
            goOnErrand(number, flaky(std::make_shared<std::mt19937>(_random())));
        } catch (const std::runtime_error& stopped) {
            std::printf("the errand stopped: %s\n", stopped.what());
        }
        proxy.clearRules();
    }

    void goOnErrand(long number, const Fault& faults) {
        const long errand = number % 5;
        if (errand < 2) {
            // Through the start, the synchronisation and the login.
            proxy.on("", faults, FaultyProxy::kAlways);
            if (errand == 1) {
                // Without the saved token, the login goes through the account service.
                TokenFile(documentDir()).remove();
                restart();
            }
            logInAsSamplePlayer(*this);
            return;
        }
        // From a fresh login, so that no box of the wander stands in the way.
        if (!user().hasId()) {
            restart();
        }
        logInAsSamplePlayer(*this);
        proxy.on("", faults, FaultyProxy::kAlways);
        switch (errand) {
            case 2:
                startFreePlay(*this, number % 2 == 0 ? 11 : 32);
                playSongPerfectly(*this);
                passScoreScene(*this);
                break;
            case 3:
                for (const std::string_view path : {"button_baoxiang", "pay1/one_btn", "button_yes", "sure"}) {
                    waitFor(path);
                    tapAndSettle(path);
                }
                break;
            default:
                enterMode(*this, RScene::EScene_StoryMode);
                settle();
                if (selectedChart() == 0) {
                    // The wander has cleared the chapter, and the next one is not open yet.
                    return;
                }
                startStoryPlay(*this);
                playSongPerfectly(*this);
                passScoreScene(*this);
                skipFilm(*this);
        }
    }

    void heal() {
        proxy.clearRules();
        if (_framesHeld > 0) {
            proxy.release();
            _framesHeld = 0;
        }
        setWaitsForReplies(true);
    }

    /// Lets the player start the game again, as he would when it has closed, and log in once the start screens have
    /// kept him too long.
    void keepGoing() {
        if (director().hasEnded()) {
            heal();
            restart();
            _stepsAtStart = 0;
            return;
        }
        ++_scenesSeen[scene()->getSceneModel()];
        _stepsAtStart = isStartScene(scene()->getSceneModel()) ? _stepsAtStart + 1 : 0;
        if (_stepsAtStart > kStepsBeforeLoggingIn) {
            heal();
            findTheLogin();
            // From the bare start screen, where a player who has given up on a sign-up finds himself again.
            restart();
            logInAsSamplePlayer(*this);
            _stepsAtStart = 0;
        }
    }

    /// Whether a touch there would reach the widget, and not a box over it. Nothing is tapped.
    bool reaches(std::string_view path) {
        if (!isShown(path)) {
            return false;
        }
        engine::Node* node = findNode(path);
        fingerDown(0, centerOf(node));
        const bool reached = isPressedWithin(node);
        director().getTouchDispatcher().touchCancelled(0);
        return reached;
    }

    /// Once the server is well, the start screens must let the player on by taps alone.
    void findTheLogin() {
        const auto canLogIn = [this] {
            return !isStartScene(scene()->getSceneModel()) || (reaches("quick_login") && reaches("kestrun_login"));
        };
        for (int steps = 0; steps < kStepsToFindTheHub && !canLogIn(); ++steps) {
            if (director().hasEnded()) {
                restart();
            }
            act(true);
        }
        if (!canLogIn()) {
            screenshot("wander_dead_start");
            ADD_FAILURE() << "no way to log in from scene " << scene()->getSceneModel() << ", which shows "
                          << testing::PrintToString(shownTexts());
        }
    }

    /// The hub is at rest and nothing lies over its pages.
    bool hubIsOpen() {
        return scene()->getSceneModel() == RScene::EScene_Main && !game().isTurningScene() &&
               !game().getRUIComGuide()->isRunning() && reaches("pageview_select_mode");
    }

    void findTheHub() {
        for (int steps = 0; steps < kStepsToFindTheHub; ++steps) {
            keepGoing();
            if (hubIsOpen()) {
                return;
            }
            act(true);
        }
        screenshot("wander_dead_end");
        FAIL() << "no way to the hub from scene " << scene()->getSceneModel() << ", which shows "
               << testing::PrintToString(shownTexts());
    }

    void playASong() {
        server().changeUser(kSampleUserId, [](model::User& user) { user.setMuscle(kFullStamina); });
        logInAsSamplePlayer(*this);
        startFreePlay(*this, 11);
        playSongPerfectly(*this);
        passScoreScene(*this);
        waitForScene(RScene::EScene_FreeMode);
        returnToHub(*this);
    }

    std::mt19937 _random{static_cast<std::uint32_t>(numberFromEnvironment("SORVANE_WANDER_SEED", kUsualSeed))};
    /// Steps taken in each scene.
    std::map<int, long> _scenesSeen;
    int _framesHeld = 0;
    int _stepsAtStart = 0;
};

TEST_F(Wander, OverEveryScreenWhileTheNetworkFailsAndStillFindsTheWayOn) {
    logInAsSamplePlayer(*this);
    const long steps = numberFromEnvironment("SORVANE_WANDER_STEPS", kUsualSteps);
    for (long done = 0; done < steps; ++done) {
        keepGoing();
        misbehave();
        act(false);
        if (done % kStepsBetweenErrands == kStepsBetweenErrands - 1) {
            runErrand(done / kStepsBetweenErrands);
        }
        if (done % kStepsBetweenForgettingRequests == 0) {
            proxy.forgetRequests();
        }
    }
    heal();
    settle();
    findTheHub();
    playASong();
    // Whatever went wrong on the way, what the game holds now is what the server holds.
    expectClientMatchesServer(*this);
    std::printf("wandered %ld steps; steps in each scene:", steps);
    for (const auto& [sceneId, count] : _scenesSeen) {
        std::printf(" %d: %ld", sceneId, count);
    }
    std::printf("\n");
}

}  // namespace
