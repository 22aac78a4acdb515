#pragma once

#include "model/RecordsFwd.h"
#include "scenes/helpers/MenuScene.h"

namespace engine {
class PageView;
}

/// The entry of the challenge mode: a carousel of its chapters. A page is tagged with its chapter's id.
class RSceneChallengeChapter : public MenuScene {
public:
    static engine::Ref<RSceneChallengeChapter> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_ChallengeChapter; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override { guideLayout(); }

private:
    void initChapterList();
    void addChapterPage(const engine::Widget& pageTemplate, const model::Challenge& chapter);
    void showCurrentChapter();
    void turnToSceneChallenge(engine::Widget* page);
    void turnToSceneBack();
    void guideLayout();

    engine::PageView* _carousel = nullptr;
};
