#pragma once

#include <array>

#include "ui/home/RLayerUserHomeBase.h"

namespace engine {
class ListView;
}

/// The best-scores tab: one list for each difficulty, built once from the server's answer.
class RLayerUHScores : public RLayerUserHomeBase {
public:
    static engine::Ref<RLayerUHScores> create();
    bool init();

    void updateWindow() override {}

private:
    static constexpr int kDifficultyCount = 4;

    void getListFromServer();
    void initDisplayList();
    void selectScoreLevel(int difficulty);

    engine::Widget* _scorePanel = nullptr;
    engine::Widget* _difficultyBar = nullptr;
    /// Null until the server has answered.
    std::array<engine::ListView*, kDifficultyCount> _scoreLists{};
};
