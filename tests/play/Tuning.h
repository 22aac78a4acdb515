#pragma once

/// Round numbers, so that results can be worked out by hand.
inline constexpr const char* kTestTuning = R"({
    "note_score_factor": {
        "no_flower_factor": 0.5,
        "score_factor_click": [100, 90, 80, 50, 10, 0],
        "score_factor_long": [200, 180, 160, 100, 20, 0],
        "score_factor_slide": [300, 270, 240, 150, 30, 0],
        "score_factor_turn": [400, 360, 320, 200, 40, 0],
        "proscore_factor": [1, 0.9, 0.8, 0.5, 0.1, 0]
    },
    "judge_time_diffference_ms": [30, 60, 90, 120, 150],
    "hp_recover_with_flower": [4, 3, 2, 1, -10, -25],
    "hp_recover_without_flower": [2, 1, 0, 0, -15, -25],
    "device_time_diff": [{"model": "slow", "time": 80}, {"model": "Normal", "time": 0}]
})";
