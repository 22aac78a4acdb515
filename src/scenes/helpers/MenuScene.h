#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Lookup.h"
#include "scenes/flow/RScene.h"

/// The base of a scene that is one layout file, whose root "Scene" holds a "background".
class MenuScene : public RScene {
protected:
    /// Takes the place of `initIScene`, and loads the layout into the scene.
    void initMenu(RGame* game, const std::string& layoutPath);
    /// Lets the petals drift over the background, at "backgroundnode/flash".
    void addCommonFlash();

    engine::Widget* getLayout() const { return _layout; }
    engine::Widget* getBackground() const { return widget("background"); }
    /// Never null: see engine::child.
    template <class T = engine::Widget>
    T* widget(std::string_view path) const {
        return engine::child<T>(_layout, path);
    }

private:
    engine::Ref<engine::Widget> _layout;
};
