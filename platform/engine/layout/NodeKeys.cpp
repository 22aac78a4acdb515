/*
 * Finds the widgets whose keys came from a given file and puts a frame's values on them.
 * findKeyedWidgets walks the tree and keeps weak references; showKeyedFrame then works from that
 * list alone, so widgets added later are left out until the search is repeated.
 */
#include "engine/layout/NodeKeys.h"

#include <cmath>

#include "engine/widgets/ImageView.h"

namespace engine {
namespace {

int toByte(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void collectKeyed(Node& node, const std::string& filePath, std::vector<WeakRef<Widget>>& found) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && widget->getKeys() && widget->getKeys()->filePath == filePath) {
        found.emplace_back(widget);
    }
    // The search goes on below a keyed widget, and through nodes that are not widgets.
    for (const auto& child : node.getChildren()) {
        collectKeyed(*child, filePath, found);
    }
}

}  // namespace

void NodeKeys::applyTo(Widget& widget, float frame) const {
    if (position) {
        widget.setPosition(position.blendedAt(frame));
    }
    if (scale) {
        const Vec2 factors = scale.blendedAt(frame);
        widget.setScale(factors.x, factors.y);
    }
    if (rotation) {
        widget.setRotation(rotation.blendedAt(frame));
    }
    if (opacity) {
        widget.setOpacity(toByte(opacity.blendedAt(frame)));
    }
    if (color) {
        const Vec3 channels = color.blendedAt(frame);
        widget.setColor({toByte(channels.x), toByte(channels.y), toByte(channels.z)});
    }
    if (visible) {
        widget.setVisible(visible.heldAt(frame));
    }
    if (auto* view = picture ? dynamic_cast<ImageView*>(&widget) : nullptr) {
        const NamedPicture& shown = picture.heldAt(frame);
        // Comparing names avoids setting the same picture again on each frame between two keys.
        if (shown.name != view->getPictureName()) {
            view->setPicture(shown.frame, shown.name);
        }
    }
}

std::vector<WeakRef<Widget>> findKeyedWidgets(Node& root, const std::string& filePath) {
    std::vector<WeakRef<Widget>> found;
    collectKeyed(root, filePath, found);
    return found;
}

void showKeyedFrame(const std::vector<WeakRef<Widget>>& widgets, float frame) {
    for (const auto& weak : widgets) {
        if (Widget* widget = weak.get(); widget && widget->getKeys()) {
            widget->getKeys()->applyTo(*widget, frame);
        }
    }
}

}  // namespace engine
