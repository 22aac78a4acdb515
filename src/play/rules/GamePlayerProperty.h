#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "play/rules/EOperationResult.h"

/// The numbers behind the rules of the play. The members carry the names of the tuning file's keys.
struct GamePlayerProperty {
    /// Reads the tuning file. When it is missing or malformed, logs what is wrong and returns nothing.
    static std::shared_ptr<GamePlayerProperty> createFromJson(const std::string& path, std::string_view deviceModel);
    /// The same from the file's text. Throws a base::JsonError.
    static GamePlayerProperty parse(std::string_view text, std::string_view deviceModel);

    /// What remains of a note's accuracy when its flower was missed.
    float no_flower_factor = 0;
    PerResult<float> proscore_factor{};
    PerResult<float> score_factor_click{};
    PerResult<float> score_factor_long{};
    PerResult<float> score_factor_slide{};
    PerResult<float> score_factor_turn{};
    JudgeWindows judge_time_diffference_ms{};
    PerResult<float> hp_recover_with_flower{};
    PerResult<float> hp_recover_without_flower{};
    /// The audio latency of this device in ms. A positive value makes the music later.
    int device_time_diff = 0;
};
