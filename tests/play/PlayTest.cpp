/*
 * Drives the real client for play tests: it logs in a new player, writes a chart, opens a song as
 * free play or as a gate, and moves the clock on. Login has to come before a song is opened, and
 * play() sees to that itself when the client has not started. Time then advances frame by frame or
 * in one jump through the shared player, and results are read from that player, the log and the
 * scene tree.
 */
#include "play/PlayTest.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "model/GateIndex.h"
#include "net/client/RemoterServers.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/GameCache.h"
#include "play/Tuning.h"
#include "support/Logins.h"

using namespace support;

namespace {

void collectSprites(engine::Node* node, const engine::SpriteFrame* frame, std::vector<engine::Sprite*>& found) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && frame && sprite->getSpriteFrame() == frame) {
        found.push_back(sprite);
    }
    for (const auto& child : node->getChildren()) {
        collectSprites(child, frame, found);
    }
}

}  // namespace

PlayTest::PlayTest() {
    assets().write("Config/latency.config", R"([{"DeviceName": "test", "ApiLevel": "2", "Latency": "0"}])");
}

void PlayTest::useTestTuning() {
    assets().write("Config/musicplayer_config.json", kTestTuning);
}

void PlayTest::logIn(const GameOptions& options) {
    start(options);
    logInAsNewPlayer(*this);
    user().getUserHeadImagesMutable().clear();
}

void PlayTest::play(const std::vector<ChartEvent>& events, const ChartHeader& header) {
    // A test that has already logged in keeps its own options and tuning here.
    if (!isStarted()) {
        useTestTuning();
        logIn();
    }
    documents().write(kChartFile, chartText(events, header));
    openFreePlay(*this, kChartId);
    startSong(*this);
}

void PlayTest::openGate(int chapter, int gate) {
    const int index = model::gateIndex(chapter, gate);
    // The stored progress is put at index - 1, the gate before the wanted one, before the client
    // asks to begin it.
    server().changeUser(user().getId(),
                        [&](model::User& stored) { stored.setCurrentChallengeGate(index - 1).setLevel(30); });
    stepUntil([this] { return !game().isTurningScene(); });
    state().clearGameManager();
    state().challengeGate = {chapter, gate};
    state().isTeaching = chapter == 1;
    state().schemeId = stores().getChallengeCache()->getChallengeGate(chapter, gate)->getSchemes().at(0);
    servers().beginGame_ChallengeMode(index, {}, [this](int) { game().turnToScene(RScene::EScene_Loading); });
    waitForScene(RScene::EScene_Loading);
    waitForScene(RScene::EScene_GamePlay);
}

void PlayTest::runTo(double timeMs) {
    constexpr double kHairMs = 0.25;
    while (player().getCurrentTimeInMs() < timeMs && player().isPlaying()) {
        // The last step is cut to end 0.25 ms past the target, so that rounding cannot leave the
        // clock just short of it. At 995 ms with a target of 1000, the step is at most 5.25 ms.
        step(std::min(kFrameSeconds, static_cast<float>((timeMs + kHairMs - player().getCurrentTimeInMs()) / 1000)));
    }
}

void PlayTest::playTo(Fingers& fingers, double timeMs) {
    while (player().getCurrentTimeInMs() < timeMs && player().isPlaying()) {
        fingers.play(kFrameSeconds);
        step();
    }
}

void PlayTest::skipToEnd() {
    constexpr float kLongerThanAnySong = 200;
    player().tick(kLongerThanAnySong * 1000);
    step();
}

bool PlayTest::turnedTo(SceneIds::EScene id) const {
    // The newline closes the number, so that a search for scene 1 does not match scene 12.
    return logged("trans to scene:" + std::to_string(id) + "\n");
}

std::vector<engine::Sprite*> PlayTest::spritesOf(const std::string& frame) const {
    std::vector<engine::Sprite*> found;
    collectSprites(scene(), engine::SpriteFrameCache::getInstance().find(frame), found);
    return found;
}
