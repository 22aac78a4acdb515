#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// The keys of one property, in rising frame order.
template <class T>
struct Track {
    struct Key {
        float frame = 0;
        T value;
        /// Of the way into this key; with none the value jumps when the key is reached.
        std::optional<Easing> easing;
    };

    /// The value of the last key reached, or of the first. The track must have keys.
    const T& heldAt(float frame) const {
        const auto next = keyAfter(frame);
        return (next == keys.begin() ? next : next - 1)->value;
    }

    T blendedAt(float frame) const {
        const auto next = keyAfter(frame);
        if (next == keys.begin() || next == keys.end() || !next->easing) {
            return heldAt(frame);
        }
        const Key& previous = *(next - 1);
        const float progress = (frame - previous.frame) / (next->frame - previous.frame);
        return mix(previous.value, next->value, ease(*next->easing, progress));
    }

    auto keyAfter(float frame) const { return std::ranges::upper_bound(keys, frame, {}, &Key::frame); }
    explicit operator bool() const { return !keys.empty(); }

    std::vector<Key> keys;
};

/// How one widget of a layout or animation changes over the frames.
struct NodeKeys {
    struct NamedPicture {
        std::string name;
        Ref<SpriteFrame> frame;
    };

    /// Properties without keys are left as they are.
    void applyTo(Widget& widget, float frame) const;

    std::string filePath;
    Track<Vec2> position;
    Track<Vec2> scale;
    Track<float> rotation;
    Track<float> opacity;
    Track<Vec3> color;
    Track<bool> visible;
    Track<NamedPicture> picture;
};

/// The widgets at and below `root` that have keys from that file.
std::vector<WeakRef<Widget>> findKeyedWidgets(Node& root, const std::string& filePath);

/// Shows a frame on those of the widgets that still exist.
void showKeyedFrame(const std::vector<WeakRef<Widget>>& widgets, float frame);

}  // namespace engine
