#pragma once

#include <optional>

#include "scenes/modes/free/ChartBoardWindow.h"
#include "scenes/modes/free/ChartRecordPanel.h"
#include "scenes/modes/songs/SongModeScene.h"

namespace engine {
class Button;
}

/// Offers every chart that the player has unlocked or may try, with their best score and the chart's boards. It opens
/// on the chart that was chosen last.
class RSceneFreeMode : public SongModeScene {
public:
    using ERankType = ::ERankType;

    static engine::Ref<RSceneFreeMode> create(RGame* game);
    bool init();

    EScene getSceneModel() const override { return EScene_FreeMode; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;

private:
    void initUI();
    void initClickEvent();
    void UIAdapt() const;
    void initMusicList();
    /// Easy, unless the remembered chart is still listed.
    void showSchemePage(const ChartsByDifficulty& lists);

    engine::Button* levelButton(int difficulty) const;
    void changeMusicListByDifficulty(int difficulty);
    void applyDifficulty(int difficulty, const model::Music& song);
    void showLock(int difficulty, bool locked) const;

    void onTurnBegan() override;
    void selectMusic() override;
    void showSongDetail(int schemeId);

    void getTop50RankingList();
    void getTopSchemeUserInfo();

    engine::Ref<engine::Widget> _spineTemplate;
    engine::Widget* _songDetail = nullptr;
    ChartRecordPanel _records;
    /// Built when it is first opened.
    std::optional<ChartBoardWindow> _boardWindow;
    /// As they were when the shelves were filled, so that no button leads to a chart that is not on them.
    ChartScores _scores;
};
