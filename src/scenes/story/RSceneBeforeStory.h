#pragma once

#include "engine/layout/Timeline.h"
#include "scenes/helpers/MenuScene.h"
#include "ui/story/StoryFilm.h"

/// Opens a story chapter: a title page, the opening film unless the player has switched films off, and then the story
/// mode.
class RSceneBeforeStory : public MenuScene {
public:
    static engine::Ref<RSceneBeforeStory> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_BeforeStory; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;
    void update(float dt) override;

private:
    void beginStoryMode();
    void playOpening();
    void playStoryMovie();
    void turnToScene(EScene scene);

    engine::Ref<engine::Timeline> _timeline;
    StoryFilm _film;
};
