#pragma once

#include <optional>

#include "scenes/modes/RunModeScene.h"
#include "scenes/modes/challenge/GateView.h"

/// The gates of the chapter that the play state names. For a chapter that the store lacks the screen stays empty.
class RSceneChallengeMode : public RunModeScene {
public:
    static engine::Ref<RSceneChallengeMode> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_ChallengeMode; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override { guideLayout(); }

private:
    /// Null when the chapter has no such gate.
    const model::ChallengGate* findGate(int number) const;
    int selectedIndex() const;
    void selectGate(int number, bool byTap);
    void displayCurGate();
    void displayAward();

    void startGate();
    void unlockGate();
    void showGateUnlocked();

    /// Introduces the next lesson.
    void guideLayout();
    void guideToSecondLesson();
    void guideLevelRequirement();
    void markStartPanel();

    model::Challenge _chapter;
    /// One of the chapter's gates; null while none is selected.
    const model::ChallengGate* _gate = nullptr;
    std::optional<GateView> _view;
};
