#include "play/chart/ChartSheet.h"

#include <algorithm>
#include <cmath>

#include "base/Json.h"
#include "base/Log.h"

namespace {

constexpr double kSlowestBpm = 1;
constexpr double kFastestBpm = 10'000;
constexpr int kMostBeatsPerBar = 1000;
/// Far off the screen, whose edges are at 1.
constexpr float kFarthestCoordinate = 100;
/// Times are compared as whole milliseconds, which must fit an int with room to spare.
constexpr double kLongestChartMs = 1e9;

void require(bool holds, const char* complaint) {
    if (!holds) {
        throw base::JsonError(complaint);
    }
}

double readBeat(const base::Json& object, std::string_view key) {
    const double beat = object.requireDouble(key);
    require(std::abs(beat) <= ChartSheet::kLastBeat, "a beat is out of range");
    return beat;
}

engine::Vec2 readPosition(const base::Json& event, std::string_view key) {
    const base::Json point = event.requireObject(key);
    const engine::Vec2 position{point.requireFloat("x"), point.requireFloat("y")};
    require(std::max(std::abs(position.x), std::abs(position.y)) <= kFarthestCoordinate, "a flower is out of range");
    return position;
}

void readEvent(const base::Json& json, NoteEvent2& event) {
    event.m_fTimeInBeat = readBeat(json, "m_fTimeInBeat");
    event.m_type = static_cast<ENoteEventType>(json.requireInt("m_type"));
    event.m_strText = json.requireString("m_strText");
    event.m_operation = static_cast<EOperation>(json.requireInt("m_operation"));
    event.m_operationSide = static_cast<EOperationSide>(json.requireInt("m_operationSide"));
    event.m_operationFlowerBorn = static_cast<EOperationFlowerBorn>(json.requireInt("m_operationFlowerBorn"));
    event.m_vFlowerPosition0 = readPosition(json, "m_vFlowerPosition0");
    event.m_vFlowerPosition1 = readPosition(json, "m_vFlowerPosition1");
    event.m_vFlowerPosition2 = readPosition(json, "m_vFlowerPosition2");
    event.m_fFlowerLineLength = json.requireFloat("m_fFlowerLineLength");
    event.m_fFlowerLineRadiusScale = json.requireFloat("m_fFlowerLineRadiusScale");
    event.m_nHot = json.requireInt("m_nHot");
    event.m_fBPM = json.requireDouble("m_fBPM");
    const base::Json entersFever = json["m_bIsEnterFever"];
    require(entersFever.exists(), "\"m_bIsEnterFever\" is missing");
    event.m_bIsEnterFever = entersFever.asBool();
    event.m_bPreOneBarBornFlower = json["m_bPreOneBarBornFlower"].asBool();
}

void checkTempoAndLength(const ChartSheet& sheet) {
    double slowestBpm = sheet.startBpm;
    double fastestBpm = sheet.startBpm;
    double farthestBeat = std::abs(sheet.musicStartBeat);
    for (const NoteEvent2& event : sheet.events) {
        farthestBeat = std::max(farthestBeat, std::abs(event.m_fTimeInBeat));
        if (event.m_type == ENoteEventType_BPMChange) {
            slowestBpm = std::min(slowestBpm, event.m_fBPM);
            fastestBpm = std::max(fastestBpm, event.m_fBPM);
        }
    }
    require(slowestBpm >= kSlowestBpm && fastestBpm <= kFastestBpm, "a tempo is out of range");
    require(farthestBeat * 60'000 / slowestBpm <= kLongestChartMs, "the chart is too long");
}

ChartSheet readSheet(const base::Json& root) {
    ChartSheet sheet;
    sheet.beatsPerBar = root.requireInt("beat_per_bar");
    require(sheet.beatsPerBar > 0 && sheet.beatsPerBar <= kMostBeatsPerBar, "\"beat_per_bar\" is out of range");
    sheet.beatsPerWholeNote = root.requireInt("beat_per_whole_note");
    sheet.startBpm = root.requireDouble("start_music_bpm");
    if (root.has("music_start_time_in_beat")) {
        sheet.musicStartBeat = readBeat(root, "music_start_time_in_beat");
    }
    const base::Json events = root["NoteList"];
    require(events.isArray() || !events.exists(), "\"NoteList\" must be an array");
    sheet.events.reserve(events.size());
    for (const base::Json event : events) {
        readEvent(event, sheet.events.emplace_back());
    }
    checkTempoAndLength(sheet);
    return sheet;
}

}  // namespace

ChartSheet ChartSheet::read(std::string_view text) {
    try {
        const base::JsonDocument document(text);
        require(document.isValid(), document.error().c_str());
        return readSheet(document.root());
    } catch (const base::JsonError& error) {
        base::log("the chart is malformed: %s", error.what());
        return {};
    }
}
