/*
 * Declares the story mode's song selection, built on the carousels, auditions and prop selection
 * of its base class. The scene hooks split the set-up: `getUserScheme` runs when scheduling
 * begins, `guideLayout` only once the transition is over.
 */
#pragma once

#include "scenes/modes/songs/SongModeScene.h"

namespace engine {
class Button;
}

/// Offers the songs of the player's current story gate. Every visit starts on the first easy chart.
class RSceneStoryMode : public SongModeScene {
public:
    static engine::Ref<RSceneStoryMode> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_StoryMode; }
    void scheduleFuncsBegin() override { getUserScheme(); }
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override { guideLayout(); }

private:
    void getUserScheme();
    void initMusic(int gateIndex);
    void addSongPage(engine::PageView& view, int schemeId);

    engine::Button* levelButton(int difficulty) const;
    void selectHardLevel(int difficulty);
    void showLevelsOf(const model::Music& song) const;
    void selectMusic() override;

    void enterGame(int schemeId);
    void guideLayout() const;

    // Starts null, so nothing may dereference it before it has been assigned.
    engine::Widget* _pageTemplate = nullptr;
};
