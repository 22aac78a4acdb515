#pragma once

#include <algorithm>

#include "base/Json.h"
#include "engine/Geometry.h"

/// A value over a particle's life, interpolated linearly between key frames.
template <class T>
class ITimeLine {
public:
    struct Node {
        /// A share of the life, 0..1.
        float time = 0;
        T value{};
    };

    virtual ~ITimeLine() = default;
    virtual T GetValue(float time) const = 0;
    virtual void ClearNode() = 0;
    virtual void AddNode(float time, T value) = 0;
    virtual void SetNodeList(std::vector<Node> nodes) = 0;
};

/// Baked into a table, so that reading it costs one lookup.
template <class T>
class TimeLine final : public ITimeLine<T> {
public:
    using Node = typename ITimeLine<T>::Node;

    T GetValue(float time) const override {
        if (_values.empty()) {
            return _nodes.empty() ? T{} : _nodes.front().value;
        }
        return _values[time > 0 ? static_cast<std::size_t>(std::min(time, 1.0f) * (kSamples - 1)) : 0];
    }

    void ClearNode() override { SetNodeList({}); }

    void AddNode(float time, T value) override {
        _nodes.push_back({time, value});
        RemakeValueList();
    }

    void SetNodeList(std::vector<Node> nodes) override {
        _nodes = std::move(nodes);
        RemakeValueList();
    }

private:
    static constexpr int kSamples = 2000;

    void RemakeValueList() {
        _values.clear();
        if (_nodes.size() < 2) {
            return;
        }
        std::sort(_nodes.begin(), _nodes.end(), [](const Node& a, const Node& b) { return a.time < b.time; });
        _values.reserve(kSamples);
        std::size_t next = 0;
        for (int sample = 0; sample < kSamples; ++sample) {
            const float time = static_cast<float>(sample) / kSamples;
            while (time > _nodes[next].time && next + 1 < _nodes.size()) {
                ++next;
            }
            const Node& to = _nodes[next];
            if (next == 0 || time > to.time) {
                _values.push_back(to.value);
            } else {
                const Node& from = _nodes[next - 1];
                _values.push_back(engine::mix(from.value, to.value, (time - from.time) / (to.time - from.time)));
            }
        }
    }

    std::vector<Node> _nodes;
    std::vector<T> _values;
};

template <class T>
using SharedTimeLine = std::shared_ptr<TimeLine<T>>;

/// From a flat array in which each time is followed by its value's one, three or two numbers; an incomplete last group
/// is ignored, and without an array the line is empty. Throws `base::JsonError` for an element that is no number.
SharedTimeLine<float> CreateTimeLineFloat(base::Json numbers = {});
SharedTimeLine<engine::Vec3> CreateTimeLineColor(base::Json numbers = {});
SharedTimeLine<engine::Vec2> CreateTimeLineVec2(base::Json numbers = {});
