#pragma once

#include <optional>
#include <string>

#include "engine/scene/NineSliceSprite.h"

namespace engine {

/// Where a picture's name is looked up. `Any` tries the sprite-frame cache, then the files.
enum class PictureSource { File, Frame, Any };

/// Null for an empty name; null and reported for a picture that is missing.
Ref<SpriteFrame> loadPicture(const std::string& name, PictureSource source = PictureSource::Any);

/// The sprite inside a widget, which knows how to fill the widget's area.
class Picture : public NineSliceSprite {
public:
    /// Also switches slicing on.
    void setBorders(Insets borders);
    /// Without borders of its own, a sliced picture is cut into thirds.
    void setSliced(bool isSliced) { _isSliced = isSliced; }
    /// Fits the picture inside the area in place of stretching it.
    void setKeepsProportions(bool keeps) { _keepsProportions = keeps; }

    /// Zero while there is no picture.
    Size getNaturalSize() const;
    void fill(Size area);

private:
    std::optional<Insets> _borders;
    bool _isSliced = false;
    bool _keepsProportions = false;
};

}  // namespace engine
