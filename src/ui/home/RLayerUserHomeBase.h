#pragma once

#include "engine/widgets/Lookup.h"

/// A tab of the user home. Its origin is the centre of the scene's right-hand area.
class RLayerUserHomeBase : public engine::Node {
public:
    /// Brings the content up to date with the stores. The scene calls it each time it has shown the tab.
    virtual void updateWindow() = 0;
    virtual void doVisible();
    virtual void doInvisible();

protected:
    /// Names of the places for bars in the right-hand area.
    static constexpr const char* kTopLine = "line_top";
    static constexpr const char* kBottomLine = "line_buttom";

    /// Adds a layout to the tab, adapts the named widgets of its panel to the screen and yields that panel.
    engine::Widget* addPanel(const std::string& layoutPath, std::string_view panelName,
                             std::initializer_list<std::string_view> adapted);

    /// Once the tab is on the screen, the bar moves out of it to that line. It is shown and hidden with the tab, but
    /// does not fade.
    void dockBar(engine::Widget* bar, const char* line);

    void onEnterFinished() override;

private:
    struct DockedBar {
        engine::Ref<engine::Widget> bar;
        const char* line;
    };

    void showWithBars(bool shown);

    std::vector<DockedBar> _bars;
};
