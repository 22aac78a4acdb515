#pragma once

#include <string>
#include <vector>

#include "scenes/helpers/MenuScene.h"
#include "scenes/story/ChapterTally.h"
#include "ui/story/StoryFilm.h"

namespace engine {
class Text;
}

/// The result of a whole story chapter: its four songs and their sum. Continue leads through the closing film, unless
/// the player has switched films off, to the hub.
class RSceneStoryMark : public MenuScene {
public:
    static engine::Ref<RSceneStoryMark> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_StoryMark; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;
    void update(float dt) override;

private:
    void adaptToScreen();
    void getUserStoryScores();
    void display(const std::vector<model::UserStory>& scores);
    void showSong(int slotNumber, const model::UserStory& score);
    void guideLayout() const;
    /// With films switched on it only starts the closing film, whose end leads to the hub.
    void turnToScene(EScene scene);
    void skipFlash();
    bool showsFilms() const;

    engine::Text* _scoreText = nullptr;
    engine::Text* _accuracyText = nullptr;
    ChapterTally _tally;
    StoryFilm _film;
};
