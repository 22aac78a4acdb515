#pragma once

#include <map>

#include "model/Enums.h"
#include "scenes/modes/RunModeScene.h"

namespace engine {
class PageView;
}

/// The timed events, in a tab for each type. A tab is a carousel whose pages are named with their events' ids.
class RSceneActivityMode : public RunModeScene {
public:
    static engine::Ref<RSceneActivityMode> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_ActivityMode; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override { guideLayout(); }

private:
    void initActivities();
    void addActivityPage(const engine::Widget& pageTemplate, const model::NormalActivity& activity);
    void initTypesButton();
    void adaptUI();
    void changeType(EActivityType type);
    void showActivites(EActivityType type);
    /// Null while a tab without events is shown.
    const model::NormalActivity* selectedActivity() const;
    bool isFinished(const model::NormalActivity& activity) const;
    void showAwardAndStartButton();
    void hideAwardAndStartButton();
    void beginGame();
    void syncUserActivitiesInfo();
    void guideLayout();

    std::map<int, engine::PageView*> _carousels;
    /// An EActivityType, or 0 before the first tab is shown.
    int _type = 0;
};
