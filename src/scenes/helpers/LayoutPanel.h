#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/widgets/Lookup.h"

/// The base of a window over a scene: a layer that holds one layout file, and opens and closes with a fade.
///
///     bool RLayerGift::init() {
///         initLayout("gift/gift.csb", "panel");
///         bindCloseButton("button_close", Closing::Remove);
///         widget<engine::Text>("panel/title")->setString(describe(MultiLanguage::EDescriptionType_PresentGold));
///         return true;
///     }
class LayoutPanel : public engine::Layer {
public:
    /// A hidden panel stays in its scene and can be shown again.
    enum class Closing { Hide, Remove, RemoveAtOnce };

    /// Is called each time the panel begins to close.
    void setCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }

    /// Adds the panel to the parent and fades it in.
    void openOver(engine::Node* parent);
    /// Fades a hidden panel in again.
    void reopen();
    /// Does nothing while the panel is closing already.
    void close(Closing how);

protected:
    /// Loads the layout into the panel and, when a name is given, adapts that widget to the screen.
    void initLayout(const std::string& layoutPath, std::string_view adapted = {});
    engine::Widget* getLayout() const { return _layout; }
    /// Never null: see engine::child.
    template <class T = engine::Widget>
    T* widget(std::string_view path) const {
        return engine::child<T>(_layout, path);
    }
    /// A tap on it plays the closing sound and closes the panel.
    void bindCloseButton(std::string_view path, Closing how);

private:
    engine::Ref<engine::Widget> _layout;
    std::function<void()> _closeCallback;
};
