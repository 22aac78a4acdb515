#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"
#include "ui/boxes/RLayerPop.h"

namespace engine {
class Text;
}

/// What the kinds of box share: a panel of the boxes' layout, its buttons, its description text and the callback.
class RLayerPopPrivateMB : public RLayerPop {
public:
    void show() override;
    void show(const model::Award&) override {}
    void show(const std::string&, StatusCallback, Alignment) override {}
    void show(const std::string&, const std::string&, StatusCallback, Alignment) override {}

    void setCallback(StatusCallback callback) override { _callback = std::move(callback); }
    void setStringContent(const std::string& text, Alignment alignment) override;
    void setTextureContent(const std::string&) override {}
    void setContent(const std::string&, const std::string&, Alignment) override {}
    void setFontSize(int size) override;

    engine::Button* getLeftButton() const override { return nullptr; }
    engine::Button* getCenterButton() const override { return nullptr; }
    engine::Button* getRightButton() const override { return nullptr; }

    /// Is called once, when the box next leaves its scene.
    void setExitCallback(std::function<void()> callback) { _exitCallback = std::move(callback); }

protected:
    /// Makes the widget at that path of the layout the box's content.
    void initContent(std::string_view path);
    /// Keeps the back panel of that size and hides the other two. From then on names take that size's suffix.
    void chooseSize(PopSize size);
    void initDescription();
    /// Finds a button of the content and lets it close the box.
    engine::Button* bindButton(const std::string& name);

    engine::Widget* getContent() const { return _content; }
    /// Null for a kind without one.
    engine::Text* getDescription() const { return _description; }

    void onExit() override;

private:
    void onSomeBtnClicked(int tag);

    StatusCallback _callback;
    std::function<void()> _exitCallback;
    engine::Ref<engine::Widget> _content;
    engine::Text* _description = nullptr;
    std::string _sizeSuffix;
};
