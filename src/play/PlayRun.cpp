#include "play/PlayRun.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "engine/files/FileUtils.h"
#include "model/GateIndex.h"
#include "net/client/RemoterServers.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/GameCache.h"
#include "play/MusicPlayer.h"
#include "play/rules/GameBuff.h"
#include "play/rules/RunScore.h"
#include "scenes/helpers/Texts.h"
#include "ui/boxes/Prompts.h"

PlayRun::PlayRun(RGame& game) : _game(game), _state(*game.getGameManager()) {}

bool PlayRun::isRun() const {
    return _state.gameMode == EGameMode_Challenge || _state.gameMode == EGameMode_Activity;
}

int PlayRun::chapterId() const {
    return _state.challengeGate.empty() ? 0 : _state.challengeGate[0];
}

int PlayRun::gateNumber() const {
    return _state.challengeGate.size() < 2 ? 0 : _state.challengeGate[1];
}

bool PlayRun::showsHands() const {
    return _state.isTeaching && gateNumber() <= model::kLastTeachingGate;
}

std::shared_ptr<GameBuff> PlayRun::loadBuff() const {
    if (_state.gameMode != EGameMode_Challenge || gateNumber() < 1) {
        return nullptr;
    }
    const std::string tag = _game.getGameCache()->getChallengeCache()->getChallengeById(chapterId())->getTag();
    const auto path = base::joinInside(_game.getDocumentDir() + "ChallengeMode/", tag + "_buff.json");
    const base::JsonDocument buffs(path ? engine::FileUtils::getInstance().readText(*path) : "");
    return GameBuff::CreateFromJson(buffs.root().at(static_cast<std::size_t>(gateNumber() - 1)));
}

void PlayRun::sendBeginRequest(const std::vector<int>& propIds, const StatusCallback& begun) const {
    RemoterServers& servers = *_game.getRemoteServers();
    switch (_state.gameMode) {
        case EGameMode_Story:
            servers.beginGame_StoryMode(_game.getUser().getCurrentStoryGate(), _state.schemeId, propIds, begun);
            break;
        case EGameMode_Free:
            servers.beginGame_FreeMode(_state.schemeId, propIds, begun);
            break;
        case EGameMode_Challenge:
            servers.beginGame_ChallengeMode(model::gateIndex(chapterId(), gateNumber()), propIds, begun);
            break;
        case EGameMode_Activity:
            servers.beginGame_ActivityMode(_state.activityId, propIds, begun);
            break;
        default:
            break;
    }
}

void PlayRun::offerStamina() const {
    askPlayer(describe(MultiLanguage::EDescriptionType_MuscleNotEnough),
              [&game = _game] { game.showRechargeWindow(RechargeWindowType_Muscle); });
}

SceneIds::EScene PlayRun::finishSong(const MusicPlayer& player) const {
    if (_state.gameMode == EGameMode_Story || _state.gameMode == EGameMode_Free) {
        _state.score = player.getGameScore();
        return SceneIds::EScene_ScoreMark;
    }
    if (!isRun()) {
        return SceneIds::EScene_Main;
    }
    _state.score = addScore(_state.score, player.getGameScore());
    player.recordGameData();

    const std::vector<int> list = schemes();
    std::size_t& position = _state.recordGameData.runPosition;
    while (position < list.size() && list[position] != _state.schemeId) {
        ++position;
    }
    if (++position < list.size()) {
        _state.schemeId = list[position];
        if (player.isAlive()) {
            return SceneIds::EScene_Loading;
        }
    }
    _state.score = calculateChallengeFinalScore(_state.score, static_cast<int>(list.size()));
    return SceneIds::EScene_ScoreMark;
}

void PlayRun::leave() const {
    _state.clearRecordGameData();
    _game.turnToScene(modeScene());
}

bool PlayRun::hasStaminaToRestart() const {
    const bool isFree = _state.gameMode == EGameMode_Challenge &&
                        model::gateIndex(chapterId(), gateNumber()) <= model::kLastTeachingGate;
    return isFree || _game.getUser().getMuscle() > 0;
}

void PlayRun::restart() const {
    sendBeginRequest({}, [run = *this](int) {
        run._state.clearRecordGameData();
        if (const std::vector<int> list = run.schemes(); !list.empty()) {
            run._state.schemeId = list.front();
        }
        run._game.turnToScene(SceneIds::EScene_Loading);
    });
}

std::vector<int> PlayRun::schemes() const {
    GameCache& stores = *_game.getGameCache();
    if (_state.gameMode == EGameMode_Challenge) {
        if (const auto* gate = stores.getChallengeCache()->getChallengeGate(chapterId(), gateNumber())) {
            return gate->getSchemes();
        }
    } else if (_state.gameMode == EGameMode_Activity) {
        if (const auto* activity = stores.getActivityCache()->getActivityById(_state.activityId)) {
            return activity->getSchemes();
        }
    }
    return {};
}

SceneIds::EScene PlayRun::modeScene() const {
    switch (_state.gameMode) {
        case EGameMode_Story:
            return SceneIds::EScene_StoryMode;
        case EGameMode_Free:
            return SceneIds::EScene_FreeMode;
        case EGameMode_Challenge:
            return SceneIds::EScene_ChallengeMode;
        case EGameMode_Activity:
            return SceneIds::EScene_ActivityMode;
        default:
            return SceneIds::EScene_Main;
    }
}
