#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine

/// How long a panel takes to open or close.
inline constexpr float kPanelFadeSeconds = 0.2F;

/// Screen adaptation and fades. Durations are seconds.
class UIUtils {
public:
    /// Undoes, for one node, the stretch of the design area over a screen of another shape, by shrinking it along the
    /// stretched axis. It adds up, so adapt each node once.
    static void adaptNode(engine::Node* node);
    /// Does nothing when no node below the root has that name.
    static void adaptNode(engine::Node* root, std::string_view name);
    /// These adapt a node that is anchored at its centre, and rest it on that edge of its parent.
    static void adaptNodeToLeft(engine::Node* node);
    static void adaptNodeToBottom(engine::Node* node);

    /// The design's width to height over the screen's: above 1 on a narrower screen, 1 when they agree.
    static float getDesignStretch();
    static engine::Size getScreenDesignSize();
    /// In pixels.
    static engine::Size getScreenRealSize();

    // Each of these five first stops the node's actions.
    static void addNodeFadeIn(engine::Node* parent, engine::Ref<engine::Node> child, float seconds = kPanelFadeSeconds);
    static void nodeFadeIn(engine::Node* node, float seconds = kPanelFadeSeconds);
    /// From the node's present opacity.
    static void visibleNodeFadeIn(engine::Node* node, float seconds = kPanelFadeSeconds);
    static void invisibleNodeFadeOut(engine::Node* node, float seconds = kPanelFadeSeconds);
    static void removeNodeFadeOut(engine::Node* node, float seconds = kPanelFadeSeconds,
                                  std::function<void()> removed = {});
    /// Whether one of the two fade-outs above is taking this node, or one of its ancestors, off the screen.
    static bool isFadingOut(const engine::Node* node);

    /// These fade out, change the content half way and fade in again.
    static void ImageViewLoadTextureFade(engine::ImageView* view, const std::string& picture,
                                         engine::PictureSource source, float seconds);
    static void TextBMFontSetStringFade(engine::Text* label, const std::string& text, float seconds);

    static void enableOutline(engine::Text* text, engine::Color color, int width);

    /// The first descendant of that name; null when there is none or it is not a `T`.
    template <class T = engine::Node>
    static T* findChildrenNode(const engine::Node* node, std::string_view name) {
        return node->findDescendant<T>(name);
    }
};
