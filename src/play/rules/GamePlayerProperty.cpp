/*
 * Loads the play tuning from JSON text into a GamePlayerProperty. createFromJson reads the file
 * and hands its text to parse, which fills the tables through readTable and picks the latency
 * through latencyOf. Faults in the content travel up as a base::JsonError, which createFromJson
 * turns into a log line and a null result, so a half-filled tuning never reaches the caller.
 */
#include "play/rules/GamePlayerProperty.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/files/FileUtils.h"

namespace {

/// Far beyond any device, and small enough to add and to wait for.
constexpr int kLongestLatencyMs = 5000;

// The table's own size is the length asked of the list, so a list for JudgeWindows needs five
// numbers and one for a PerResult needs six.
template <typename Number, std::size_t Size>
void readTable(const base::Json& object, const std::string& key, std::array<Number, Size>& table) {
    const base::Json numbers = object.requireArray(key, Size);
    for (std::size_t index = 0; index < Size; ++index) {
        const base::Json number = numbers.at(index);
        if (!number.isNumber()) {
            throw base::JsonError('"' + key + "\" must hold numbers");
        }
        // Decided at compile time by the element type: the judge windows are read as int, the
        // factors as float.
        if constexpr (std::is_integral_v<Number>) {
            table[index] = number.asInt();
        } else {
            table[index] = number.asFloat();
        }
    }
}

// An exact match wins wherever it stands in the list. The "Normal" entry is only remembered and
// serves when the loop ends without a match; with neither, the latency is 0.
int latencyOf(std::string_view deviceModel, const base::Json& devices) {
    int normalMs = 0;
    for (const base::Json device : devices) {
        const std::string model = device.requireString("model");
        // A time of 9000 becomes 5000, and -9000 becomes -5000.
        const int timeMs = std::clamp(device.requireInt("time"), -kLongestLatencyMs, kLongestLatencyMs);
        if (model == deviceModel) {
            return timeMs;
        }
        if (model == "Normal") {
            normalMs = timeMs;
        }
    }
    return normalMs;
}

}  // namespace

std::shared_ptr<GamePlayerProperty> GamePlayerProperty::createFromJson(const std::string& path,
                                                                       std::string_view deviceModel) {
    try {
        const std::string text = engine::FileUtils::getInstance().readText(path);
        return std::make_shared<GamePlayerProperty>(parse(text, deviceModel));
    } catch (const base::JsonError& error) {
        // Only a base::JsonError is caught here; other exceptions pass through to the caller.
        base::log("the play tuning %s cannot be used: %s", path.c_str(), error.what());
        return nullptr;
    }
}

GamePlayerProperty GamePlayerProperty::parse(std::string_view text, std::string_view deviceModel) {
    const base::JsonDocument document(text);
    if (!document.isValid()) {
        throw base::JsonError(document.error());
    }
    const base::Json root = document.root();
    const base::Json factors = root.requireObject("note_score_factor");

    GamePlayerProperty tuning;
    tuning.no_flower_factor = factors.requireFloat("no_flower_factor");
    readTable(factors, "score_factor_click", tuning.score_factor_click);
    readTable(factors, "score_factor_long", tuning.score_factor_long);
    readTable(factors, "score_factor_slide", tuning.score_factor_slide);
    readTable(factors, "score_factor_turn", tuning.score_factor_turn);
    readTable(factors, "proscore_factor", tuning.proscore_factor);
    readTable(root, "judge_time_diffference_ms", tuning.judge_time_diffference_ms);
    readTable(root, "hp_recover_with_flower", tuning.hp_recover_with_flower);
    readTable(root, "hp_recover_without_flower", tuning.hp_recover_without_flower);
    tuning.device_time_diff = latencyOf(deviceModel, root.requireArray("device_time_diff"));
    return tuning;
}
