#pragma once

#include <array>
#include <string>

#include "scenes/helpers/LayoutPanel.h"

namespace engine {
class Button;
class HtmlView;
}  // namespace engine

/// The server's announcements on three tabs. Its caller adds it to a scene; its close button removes it.
class RLayerAnnounce : public LayoutPanel {
public:
    /// A tab, and the `type` of a model::Announcement.
    enum AnnounceViewType : int {
        AnnounceViewType_Activity = 0,
        AnnounceViewType_Update = 1,
        AnnounceViewType_Maintain = 2,
    };

    static engine::Ref<RLayerAnnounce> create();
    bool init();

    /// Leaves only that tab, with this HTML on it. A type that has no tab goes to the first.
    void showAnnounce(const std::string& text, AnnounceViewType view);

private:
    struct Tab {
        engine::Button* button = nullptr;
        engine::HtmlView* page = nullptr;
    };

    void initUI();
    void initWebView();
    void toggleView(AnnounceViewType view);

    std::array<Tab, 3> _tabs;
    engine::Vec2 _firstTabPosition;
};
