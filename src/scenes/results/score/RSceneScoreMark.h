#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "core/GameManager.h"
#include "core/text/MultiLanguage.h"
#include "model/RecordsFwd.h"
#include "scenes/helpers/MenuScene.h"
#include "scenes/results/score/ResultGuide.h"
#include "scenes/results/score/ResultRules.h"
#include "scenes/results/score/ScoreBoard.h"
#include "ui/story/StoryFilm.h"

class RLayerReward;

/// The result of a play, or of a run of songs. It is submitted when the cover has opened; the reply is then presented
/// step by step: the character's line, the experience, an unlocked chart, the items won and the guide's advice.
class RSceneScoreMark : public MenuScene {
public:
    static engine::Ref<RSceneScoreMark> create();
    bool init();

    EScene getSceneModel() const override { return EScene_ScoreMark; }
    void scheduleFuncsBegin() override { scheduleUpdate(); }
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override;
    void update(float seconds) override;

private:
    /// A step of the presentation. Each ends by calling `doNextCallback`, at once or when the player has tapped.
    using CallbackReference = std::function<void()>;

    void initUI();
    void initRunPanel();
    void addFlash();
    bool isRun() const { return _play.gameMode == EGameMode_Challenge || _play.gameMode == EGameMode_Activity; }
    bool hasFilm() const;
    /// Both are empty records when the stores lack them.
    model::ChallengGate playedGate() const;
    model::NormalActivity playedActivity() const;

    void submitResult();
    void submitChartResult();
    void submitGateResult();
    void submitActivityResult();
    void showChartReply(int levelBefore, const model::RichAward& reply);
    void showRunReply(int levelBefore, int status, const model::RichAward& reply, const model::Award& award);
    void showFreeOrStoryGameTag();
    void showChallengeOrActivityGameTag(int status);

    void showSomeResults(int levelBefore, int serverHonour, const model::Award& award);
    void pushCallback(CallbackReference step) { _steps.push_back(std::move(step)); }
    void doNextCallback();
    CallbackReference nextStep();
    std::string characterLine(MultiLanguage::ECharacterLine line) const;
    void say(const std::string& text, const CallbackReference& done);
    void popPlayResult();
    void handleExpUp(int levelBefore);
    /// Empty when there is nothing to tell.
    std::string getUnlockWarning() const;
    void popUnlockSchemeWarning();
    void popPieces(const model::Award& award);
    void showGuide();

    void turnScene();
    void leaveForStory();

    /// The play state as the play left it; the replies reset the game's own.
    GameManager _play;
    std::optional<ScoreBoard> _board;
    std::optional<ResultGuide> _guide;
    RLayerReward* _reward = nullptr;
    std::optional<NextChart> _nextChart;
    std::deque<CallbackReference> _steps;
    bool _submitted = false;
    /// A song passes on its own honour; a challenge gate or an activity as the server has judged it.
    bool _hasPassed = false;
    StoryFilm _film;
};
