#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/guide/RUIComGuide.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// What the guide overlay shows: the speaker's portrait, the name plate and the box with the text.
class GuideDialog : public engine::Layer {
public:
    GuideDialog();

    /// Frames that nothing uses are dropped at each change of scene, so every use of the guide's atlas loads it.
    static void loadAtlas();

    /// A head image without a portrait is stood in for by the default guider.
    void setSpeaker(int headImageId, RUIComGuide::POSITION position);
    void setText(std::string text);

    engine::Sprite* getBox() const { return _box; }
    engine::Sprite* getPortrait() const { return _portrait; }

private:
    void addBox();
    void addNamePlate();
    void placePortrait(RUIComGuide::POSITION position);

    engine::Ref<engine::Sprite> _box;
    engine::Ref<engine::Sprite> _portrait;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Label> _name;
};
