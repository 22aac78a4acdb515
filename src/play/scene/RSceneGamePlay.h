#pragma once

#include <memory>
#include <optional>

#include "play/scene/BuffIcons.h"
#include "play/scene/TeachingCards.h"
#include "scenes/flow/RScene.h"

namespace animation {
class SkeletonAnimation;
}

class ContinueGame;
class MusicPlayer;
class RLayerReviveGame;

/// The scene of one song. It starts paused behind the start panel, ticks the player, offers revives, and turns to
/// what follows when the song or the life has run out.
class RSceneGamePlay : public RScene {
public:
    static engine::Ref<RSceneGamePlay> create(RGame* game);
    RSceneGamePlay();
    ~RSceneGamePlay() override;
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_GamePlay; }
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override;
    void update(float seconds) override;
    void beforeDraw() override;

    /// Ends the song and turns to the next scene. Only the first call acts.
    void finishCurGame();

protected:
    void onExit() override;

private:
    void fitToScreen();
    void initPlayer();
    void initPanels();
    void pauseGame();
    void coverPanelClicked() const;

    void updateTeachingPlay(float frameMs);
    void updatePlay(float frameMs);
    void endSong();
    /// Made with the scene, so that its pictures are ready when the song ends.
    void prepareFullMarkAnimation();
    void playFullMarkAnimation();
    void offerRevive();
    /// For the moment when life has run out.
    void guideLayout() const;

    engine::Widget* _root = nullptr;
    engine::Widget* _pauseButton = nullptr;
    std::shared_ptr<MusicPlayer> _player;
    std::shared_ptr<ContinueGame> _panel;
    RLayerReviveGame* _revivePopup = nullptr;
    engine::Ref<animation::SkeletonAnimation> _fullMark;
    BuffIcons _buffIcons;
    /// Only in the teaching play.
    std::optional<TeachingCards> _teachingCards;
    std::size_t _revivesUsed = 0;
    bool _isReviveOpen = false;
    /// The song is over, though the full-mark animation may still be running.
    bool _isFinished = false;
    bool _isLeaving = false;
};
