#include "support/ChartText.h"

#include "core/util/StrTool.h"

namespace support {
namespace {

std::string eventText(const ChartEvent& event) {
    return StrTool::sprintf(
        R"({"m_fTimeInBeat":%.10g,"m_type":%d,"m_strText":"","m_operation":%d,"m_operationSide":%d,)"
        R"("m_operationFlowerBorn":%d,"m_vFlowerPosition0":{"x":%g,"y":%g},"m_vFlowerPosition1":{"x":%g,"y":%g},)"
        R"("m_vFlowerPosition2":{"x":%g,"y":%g},"m_fFlowerLineLength":1,"m_fFlowerLineRadiusScale":1,"m_nHot":0,)"
        R"("m_fBPM":%g,"m_bIsEnterFever":false,"m_bPreOneBarBornFlower":%s})",
        event.beat, event.type, event.operation, event.side, event.flower, event.position.x, event.position.y,
        event.through.x, event.through.y, event.end.x, event.end.y, event.bpm,
        event.opensABarEarlier ? "true" : "false");
}

}  // namespace

std::string chartText(const std::vector<ChartEvent>& events, const ChartHeader& header) {
    std::string text = StrTool::sprintf(
        R"({"beat_per_bar":%d,"beat_per_whole_note":4,"start_music_bpm":%g,"music_start_time_in_beat":%g,"NoteList":[)",
        header.beatsPerBar, header.bpm, header.musicStartBeat);
    for (const ChartEvent& event : events) {
        text += (&event == events.data() ? "" : ",") + eventText(event);
    }
    return text + "]}";
}

}  // namespace support
