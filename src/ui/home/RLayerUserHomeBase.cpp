/*
 * Loads a tab's panel and shows or hides the tab together with its docked bars. dockBar only
 * records a bar; onEnterFinished places it, since the target line is looked up in the parent,
 * which the tab must have by then.
 */
#include "ui/home/RLayerUserHomeBase.h"

#include "engine/layout/Layout.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr float kFadeInSeconds = 1.0F / 6;

}  // namespace

void RLayerUserHomeBase::doVisible() {
    showWithBars(true);
    // The fade starts from transparent, also when the tab was fully opaque before.
    setOpacity(0);
    UIUtils::visibleNodeFadeIn(this, kFadeInSeconds);
}

void RLayerUserHomeBase::doInvisible() {
    showWithBars(false);
}

engine::Widget* RLayerUserHomeBase::addPanel(const std::string& layoutPath, std::string_view panelName,
                                             std::initializer_list<std::string_view> adapted) {
    const engine::Ref<engine::Widget> layout = engine::loadLayout(layoutPath);
    addChild(layout);
    engine::Widget* panel = engine::child(layout, panelName);
    for (const std::string_view name : adapted) {
        UIUtils::adaptNode(engine::child(panel, name));
    }
    return panel;
}

void RLayerUserHomeBase::dockBar(engine::Widget* bar, const char* line) {
    _bars.push_back({bar, line});
}

void RLayerUserHomeBase::onEnterFinished() {
    for (const auto& [bar, line] : _bars) {
        bar->setPosition(engine::child(getParent(), line)->getPosition());
        getParent()->addChild(bar);
    }
}

void RLayerUserHomeBase::showWithBars(bool shown) {
    setVisible(shown);
    // Docked bars hang under the parent, so hiding the tab alone would leave them on the screen.
    for (const DockedBar& docked : _bars) {
        docked.bar->setVisible(shown);
    }
}
