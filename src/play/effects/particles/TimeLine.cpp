/*
 * Reads flat JSON arrays into baked time lines, with one reader shared by the three value types.
 */
#include "play/effects/particles/TimeLine.h"

#include "play/effects/particles/EffectJson.h"

namespace {

template <class T, class Read>
SharedTimeLine<T> readTimeLine(base::Json numbers, std::size_t numbersPerValue, Read readValue) {
    std::vector<typename TimeLine<T>::Node> nodes;
    // With one number per value, five numbers give nodes at 0 and 2; at 4 the value is absent and
    // the loop ends.
    for (std::size_t at = 0; at + numbersPerValue < numbers.size(); at += numbersPerValue + 1) {
        nodes.push_back({effect_json::numberAt(numbers, at), readValue(numbers, at + 1)});
    }
    auto line = std::make_shared<TimeLine<T>>();
    // Handing over the nodes together bakes the table once, where AddNode would bake it for each.
    line->SetNodeList(std::move(nodes));
    return line;
}

}  // namespace

SharedTimeLine<float> CreateTimeLineFloat(base::Json numbers) {
    return readTimeLine<float>(numbers, 1, effect_json::numberAt);
}

SharedTimeLine<engine::Vec3> CreateTimeLineColor(base::Json numbers) {
    return readTimeLine<engine::Vec3>(numbers, 3, effect_json::tripleAt);
}

SharedTimeLine<engine::Vec2> CreateTimeLineVec2(base::Json numbers) {
    return readTimeLine<engine::Vec2>(numbers, 2, effect_json::pointAt);
}
