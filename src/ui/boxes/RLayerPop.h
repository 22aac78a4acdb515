#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "net/client/Callbacks.h"

namespace engine {
class Button;
}
namespace model {
class Award;
}
class RLayerPopMultiMB;

enum PopSize : int { PopSize_Normal = 0, PopSize_Mid = 1, PopSize_Min = 2 };
inline constexpr int kPopSizeCount = 3;

/// What a box's callback gets from its OK or Yes button. Any other tag means no.
inline constexpr int kBoxYes = 1;

/// A message box. Each showing puts it on the running scene; a press on one of its buttons fades it out and calls back
/// once, with that button's tag. An operation that a kind of box has no use for does nothing.
class RLayerPop : public engine::Layer {
public:
    using Alignment = engine::HorizontalAlignment;

    static engine::Ref<RLayerPop> createNotice(PopSize size);
    static engine::Ref<RLayerPop> createChoice(PopSize size);
    static engine::Ref<RLayerPop> createConfirm(PopSize size);
    /// The typed text is in "input_back/input_text" below the left button's parent.
    static engine::Ref<RLayerPop> createInput();
    static engine::Ref<RLayerPop> createHttpError();
    static engine::Ref<RLayerPop> createAward();
    static engine::Ref<RLayerPop> createHint();
    static engine::Ref<RLayerPop> createReward();
    static engine::Ref<RLayerPopMultiMB> createMulti();

    /// With the present content and callback.
    virtual void show() = 0;
    virtual void show(const model::Award& award) = 0;
    virtual void show(const std::string& text, StatusCallback callback, Alignment alignment = Alignment::Center) = 0;
    virtual void show(const std::string& texture, const std::string& text, StatusCallback callback,
                      Alignment alignment) = 0;

    virtual void setCallback(StatusCallback callback) = 0;
    virtual void setStringContent(const std::string& text, Alignment alignment) = 0;
    virtual void setTextureContent(const std::string& texture) = 0;
    virtual void setContent(const std::string& texture, const std::string& text, Alignment alignment) = 0;
    virtual void setFontSize(int size) = 0;

    /// Null where the kind has no such button.
    virtual engine::Button* getLeftButton() const = 0;
    virtual engine::Button* getCenterButton() const = 0;
    virtual engine::Button* getRightButton() const = 0;
};
