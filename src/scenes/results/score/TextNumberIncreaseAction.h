#pragma once

#include <string>

#include "core/util/StrTool.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Text.h"

/// Counts the text of a text widget from one number to another, five times a second so that it can be read.
template <class Number>
class TextNumberIncreaseAction : public engine::IntervalAction {
public:
    /// `format` is in printf's style; without one the number is written plainly.
    static engine::Ref<engine::IntervalAction> create(Number from, Number to, float seconds, std::string format = {}) {
        return engine::makeRef<TextNumberIncreaseAction>(from, to, seconds, std::move(format));
    }
    TextNumberIncreaseAction(Number from, Number to, float seconds, std::string format)
        : IntervalAction(seconds), _from(from), _to(to), _format(std::move(format)) {}

protected:
    void update(engine::Node& target, float progress) override {
        auto* label = dynamic_cast<engine::Text*>(&target);
        const bool isDue = progress > kEnd || (progress - _shownProgress) * getDuration() > kRefreshSeconds;
        if (label == nullptr || !isDue) {
            return;
        }
        _shownProgress = progress;
        const double share = progress;
        const auto value = static_cast<Number>(_from * (1 - share) + _to * share);
        label->setString(_format.empty() ? std::to_string(value) : StrTool::sprintf(_format.c_str(), value));
    }

private:
    static constexpr float kEnd = 0.999999F;
    static constexpr float kRefreshSeconds = 0.2F;

    Number _from;
    Number _to;
    std::string _format;
    float _shownProgress = 0;
};
