/*
 * Loads the settings from a JSON file on construction and writes them all back on saving or
 * destruction. Reading goes through helpers that force values into range, while the writer builds
 * the text by hand. The member names in load and saveDataToFile must therefore match, or a setting
 * is lost at the next start.
 */
#include "core/Preference.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/Json.h"
#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/files/FileSaves.h"
#include "engine/files/FileUtils.h"

namespace {

/// A member that is not a whole number, a fraction included, reads as absent; `asInt` would cut the fraction.
int readInt(base::Json value) {
    return value.isInt() ? value.asInt() : 0;
}

float readVolume(base::Json value) {
    return std::clamp(value.asFloat(), 0.0F, 1.0F);
}

/// What "%f" writes in the C locale. A host may set a locale with a decimal comma, and the file must stay JSON.
std::string withSixDecimals(float value) {
    constexpr int kDecimals = 6;
    std::array<char, 64> digits{};
    // The widest finite float takes 47 characters: a sign, 39 digits, the point and six decimals.
    // The buffer always suffices, so the error code is not looked at. 0.5 becomes 0.500000.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<double>(value),
                              std::chars_format::fixed, kDecimals)
                    .ptr;
    return {digits.data(), end};
}

}  // namespace

std::shared_ptr<Preference> Preference::create(RGame* game) {
    return std::make_shared<Preference>(game->getDocumentDir());
}

// The file name must stay as it is spelled, or settings saved earlier are no longer found.
Preference::Preference(const std::string& documentDir) : _filePath(documentDir + "preferece.json") {
    load();
}

Preference::~Preference() {
    saveDataToFile();
}

void Preference::setGameSetPreferenceBySchemeID(int schemeId, int speed, int delayMs) {
    _chartSettings[schemeId] = {schemeId, speed, delayMs};
}

Preference::GameSetPreference Preference::getGameSetPreferenceBySchemeID(int schemeId) {
    return _chartSettings[schemeId];
}

void Preference::load() {
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(_filePath));
    const base::Json file = document.root();
    // The initial values from the header survive only this return. Past it, an absent whole number
    // reads as 0.
    if (!file.isObject()) {
        return;
    }
    _gameSpeed = readInt(file["gameSpeed"]);
    _musicVolume = readVolume(file["musicSound"]);
    _effectVolume = readVolume(file["effectSound"]);
    _skipPrologue = file["skipPrologue"].asBool();
    _effectSoundEnabled = file["effectSoundEnable"].asBool();
    // The clamp comes before the cast, so a stored 7 becomes EffectLevel_High and -1 becomes
    // EffectLevel_Low.
    _effectLevel = EffectLevel{std::clamp<int>(readInt(file["effectLevel"]), EffectLevel_Low, EffectLevel_High)};
    _guideSpecialProp = file["is_guide_special_prop"].asBool();
    for (const base::Json chart : file["gameSetPreferenceMap"]) {
        if (chart.isObject()) {
            // When two entries name the same chart, the later one wins.
            setGameSetPreferenceBySchemeID(readInt(chart["schemeid"]), readInt(chart["speed"]),
                                           readInt(chart["delay"]));
        }
    }
}

void Preference::saveDataToFile() const {
    std::string text = "{";
    const auto addMember = [&text](const char* name, const std::string& value) {
        // Every member ends with a comma, which is valid only because the chart list always
        // follows as the last member.
        text += StrTool::sprintf("\"%s\": %s,\n", name, value.c_str());
    };
    addMember("effectSound", withSixDecimals(_effectVolume));
    addMember("musicSound", withSixDecimals(_musicVolume));
    addMember("gameSpeed", StrTool::toString(_gameSpeed));
    addMember("audioLatency", StrTool::toString(_audioLatencyMs));
    addMember("effectSoundEnable", StrTool::toString(_effectSoundEnabled));
    addMember("skipPrologue", StrTool::toString(_skipPrologue));
    addMember("effectLevel", StrTool::toString(static_cast<int>(_effectLevel)));
    addMember("is_guide_special_prop", StrTool::toString(_guideSpecialProp));

    text += "\"gameSetPreferenceMap\": [";
    // Empty before the first chart and a comma before each later one, so no comma trails; without
    // charts the list is [].
    const char* separator = "";
    for (const auto& [id, chart] : _chartSettings) {
        text += StrTool::sprintf("%s\n{\n\"schemeid\": %d,\n\"speed\": %d,\n\"delay\": %d\n}", separator,
                                 chart.schemeid, chart.speed, chart.delay);
        separator = ",";
    }
    text += "]}";
    engine::FileSaves::getInstance().write(_filePath, std::move(text));
}
