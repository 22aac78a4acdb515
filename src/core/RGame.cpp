/*
 * Owns the managers of the running game and drives them from one update call. getInstance builds
 * the single object and runs init, which sets up the files first and the managers second; a
 * std::runtime_error from either is logged and leaves the game not ready. Each update advances
 * sound, music conversion and scenes, then two timers: one raises the free chest notice, the other
 * starts a stamina sync once recovery is due. Texts, message boxes and scene changes are forwarded
 * to the managers that handle them.
 */
#include "core/RGame.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "base/DeploymentSettings.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/WallClock.h"
#include "core/GameManager.h"
#include "core/MsgManager.h"
#include "core/Preference.h"
#include "core/app/RSdk.h"
#include "core/app/Startup.h"
#include "core/scripts/LuaMachine.h"
#include "core/sound/MusicConverter.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Random.h"
#include "core/util/ResourcesXxTeaDecoder.h"
#include "core/util/Tools.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/sync/RemoteResourceHelper.h"
#include "play/rules/GamePlayerProperty.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/flow/TransScene.h"
#include "scenes/helpers/Texts.h"
#include "ui/guide/RUIComGuide.h"

RGame* RGame::_pInstance = nullptr;

namespace {

constexpr int kMsPerSecond = 1000;
constexpr int kStreamWaitStepMs = 20;
constexpr std::chrono::seconds kStreamWaitLimit{3};

// An optional lets destroyInstance end the game and a later getInstance build a new one in the
// same place.
std::optional<RGame>& instanceStorage() {
    return engine::immortal<std::optional<RGame>>();
}

// Pumps the sound system until the stream is ready, has failed or three seconds have passed. The
// 20 ms are what the system is told has elapsed, not a sleep. The limit is measured on the steady
// clock, so setting the device's time does not stretch it.
bool waitUntilReady(const Sound& music, SoundSystem& system) {
    const auto deadline = std::chrono::steady_clock::now() + kStreamWaitLimit;
    while (!music.isReady() && !music.isFailed() && std::chrono::steady_clock::now() < deadline) {
        system.update(kStreamWaitStepMs);
    }
    return music.isReady();
}

}  // namespace

RGame* RGame::getInstance() {
    if (!_pInstance) {
        // The pointer is set before init runs, so that a getInstance call made during init gets
        // this object instead of starting a second construction.
        _pInstance = &instanceStorage().emplace();
        _pInstance->init();
    }
    return _pInstance;
}

void RGame::destroyInstance() {
    // The pointer is cleared only after the destructor has run, so code that calls getInstance
    // while the managers die still reaches the old object and does not create a new one.
    instanceStorage().reset();
    _pInstance = nullptr;
}

RGame::RGame() = default;

// All of this happens in the body because members are destroyed only after it, so the remaining
// managers still exist while the scenes and boxes go.
RGame::~RGame() {
    // Nodes may use the managers as they die, and a removed node would otherwise live until the end of a frame.
    _transScene.reset();
    _musicPlayer.reset();
    _guide.reset();
    _foreverUICom.reset();
    engine::releaseKeptObjects();
}

// Files come first: the managers need the document folder, and their configuration is read through
// the decoder set there. After a failure the object stays, but managers past the failing step are
// unset.
void RGame::init() {
    _deviceModel = sDeviceModel;
    _deviceLevel = sDeviceLevel;
    Random::SRand(static_cast<int>(getCurrentTimeInMs()));
    try {
        initFiles();
        initManagers();
        _ready = true;
    } catch (const std::runtime_error& error) {
        base::log("The game cannot start: %s", error.what());
    }
}

void RGame::initFiles() {
    auto& files = engine::FileUtils::getInstance();
    base::log("rgame storage path : %s", sStoragePath.c_str());
    // A relative storage path names a folder among the shipped resources; reading and writing both need its real path.
    const std::string storage = files.folderExists(sStoragePath) ? files.fullPath(sStoragePath) : std::string();
    // A storage path that is no existing folder falls back to the writable path. The trailing
    // slash is needed because Preference appends its file name directly.
    _documentDir = base::withTrailingSlash(storage.empty() ? files.getWritablePath() : storage);
    base::log("Docmnet : %s", _documentDir.c_str());
    sRootPath = _documentDir;

    // This has to be read before setDecoder, since it supplies the key that the decoder works
    // with.
    _deploymentSettings = std::make_shared<base::DeploymentSettings>(files.readText("Config/deployment.conf"));
    const std::string resourceKey = _deploymentSettings->get("resource_key");
    if (resourceKey.empty()) {
        throw std::runtime_error("Config/deployment.conf gives no resource_key");
    }
    // Held by value rather than through a reference count of the game's thread, as other threads copy the decoder.
    ResourcesXxTeaDecoder cipher;
    cipher.setXXTeaKey(resourceKey, ResourcesXxTeaDecoder::kResourceMarker);
    files.setDecoder([cipher](std::string bytes) { return cipher.decodeData(std::move(bytes)); });

    files.setSearchPaths({"UI"});
    base::log("rgame  File Path : %s", _documentDir.c_str());

    engine::KeyValueStore store;
    // Only a counter that reads 0 is set to 1, so later starts keep the count.
    if (store.getInteger(Tools::kScreenshotCounterKey) == 0) {
        store.setInteger(Tools::kScreenshotCounterKey, 1);
    }
}

void RGame::initManagers() {
    _remoteServers = RemoterServers::create(this);
    _foreverUICom = ForeverUICom::create(this);
    _multiLanguage = MultiLanguage::create(MultiLanguage::ELanguageType_Chinese);
    _gameCache = GameCache::create(getUserMutable());
    _preference = Preference::create(this);
    _gameManager = GameManager::create();
    _musicConverter = MusicConverter::create(this);
    _sdk = RSdk::create();
    _soundSystem = _gSoundSystem;
    if (!_soundSystem) {
        throw std::runtime_error("the host has not called gameInit");
    }
    _transScene = TransScene::create(this);
    _resourceHelper = RemoteResourceHelper::create(this);
    _msgManager = MsgManager::create();
    _guide = RUIComGuide::create();
    // Depends on _deviceModel, which init copies before it calls this method.
    _playTuning = GamePlayerProperty::createFromJson("Config/musicplayer_config.json", _deviceModel);
    if (!_playTuning) {
        throw std::runtime_error("Config/musicplayer_config.json is missing or malformed");
    }
}

std::int64_t RGame::getCurrentTimeInMs() {
    return base::wallClockMs();
}

const std::string& RGame::getLanguageDes(MultiLanguage::EDescriptionType type) const {
    return _multiLanguage->getMsgByEDescriptionType(type);
}

std::unordered_map<int, std::string> RGame::getSpecialPeopleWords(int headImageId) const {
    return _multiLanguage->getSpecialPeopleWords(headImageId);
}

// Null until initManagers has created _transScene and again once the destructor has dropped it;
// callers must check. The two methods below have no such guard.
RScene* RGame::getCurrentScene() const {
    return _transScene ? _transScene->getCurrentScene() : nullptr;
}

void RGame::turnToScene(SceneIds::EScene scene) {
    _transScene->transToScene(scene);
}

bool RGame::isTurningScene() const {
    return _transScene->isSwitching();
}

// Uses the managers unchecked, so it may run only after init has succeeded. dt is in seconds; the
// sound system gets whole milliseconds, so 0.0167 becomes 16.
void RGame::update(float dt) {
    _soundSystem->update(static_cast<int>(dt * kMsPerSecond));
    _musicConverter->update(dt);
    _transScene->update(dt);
    updateLotteryCountdown(dt);
    updateStaminaCheck(dt);
}

// Restarts a countdown that is still running. With 0 or less, the notice is raised at the next
// update.
void RGame::setLotteryCountdown(int seconds) {
    _lotteryCountdownSeconds = seconds;
    _lotteryCountdownOn = true;
}

void RGame::updateLotteryCountdown(float dt) {
    if (!_lotteryCountdownOn) {
        return;
    }
    // The notice comes one update after the time is used up: from 2 seconds with a dt of 1, two
    // calls count down to 0 and the third raises it. Switching off first keeps it from being
    // raised again each frame.
    if (_lotteryCountdownSeconds > 0) {
        _lotteryCountdownSeconds -= dt;
    } else {
        _lotteryCountdownOn = false;
        _msgManager->receiveNotice(MsgManager::EMSG_ChestFree);
    }
}

void RGame::updateStaminaCheck(float dt) {
    if (!_staminaCheckOn) {
        return;
    }
    _staminaCheckSeconds -= dt;
    if (_staminaCheckSeconds > 0) {
        return;
    }
    // Starts a full interval again, without carrying over any overshoot. This happens whether or
    // not a sync is due, so a recovery time still ahead is looked at again one interval later.
    _staminaCheckSeconds = kStaminaCheckSeconds;
    if (getUser().getRecoveryTime() < getCurrentTimeInMs()) {
        syncMuscleRecovery();
    }
}

void RGame::initGameInOtherThread() {
    initLua();
    initBackGroundMusic(EBGM_Welcome, "Music/welcome.ogg");
}

void RGame::initLua() {
    _luaMachine = LuaMachine::create();
}

// Blocks its caller while the track becomes ready. A track that fails or takes too long is dropped
// and its slot stays empty, so getBackGroundMusicByType returns null for it and a later call tries
// again.
void RGame::initBackGroundMusic(EBGM slot, const std::string& path) {
    if (!engine::FileUtils::getInstance().fileExists(path)) {
        base::log("music : %s is not exist!", path.c_str());
        return;
    }
    if (_backgroundMusic.contains(slot)) {
        return;
    }
    if (auto music = _soundSystem->loadMusic(path); music && waitUntilReady(*music, *_soundSystem)) {
        _backgroundMusic[slot] = std::move(music);
    }
    // Reached even when the track could not be loaded, but not when its file is missing or the
    // slot was already filled.
    _soundSystem->loadBankFile("SoundEffect/SoundEffect.ckb");
}

std::shared_ptr<Sound> RGame::getBackGroundMusicByType(EBGM slot) const {
    const auto found = _backgroundMusic.find(slot);
    return found != _backgroundMusic.end() ? found->second : nullptr;
}

// Goes through the longer form, so that line breaks are converted in one place; the confirm box
// below does the same.
void RGame::showMessage(const std::string& text, StatusCallback callback) {
    showMessage(text, std::move(callback), engine::HorizontalAlignment::Center);
}

void RGame::showMessage(const std::string& text, StatusCallback callback, engine::HorizontalAlignment alignment) {
    _foreverUICom->getNoticeMB()->show(withLineBreaks(text), std::move(callback), alignment);
}

void RGame::showConfirmMB(const std::string& text, StatusCallback callback) {
    showConfirmMB(text, std::move(callback), engine::HorizontalAlignment::Center);
}

void RGame::showConfirmMB(const std::string& text, StatusCallback callback, engine::HorizontalAlignment alignment) {
    _foreverUICom->getConfirmMB()->show(withLineBreaks(text), std::move(callback), alignment);
}

void RGame::showAward(const model::Award& award) {
    _foreverUICom->getAwardMB()->show(award);
}
