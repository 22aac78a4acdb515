#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The picture of one character.
struct Glyph {
    /// Null when there is nothing to draw, as for a space. The font keeps it alive.
    Texture* texture = nullptr;
    /// In points from the pen on the baseline.
    Rect area;
    Rect texCoords;
};

/// A typeface at one size. Lengths are points.
class Font : public RefCounted {
public:
    enum class Layer { Outline, Fill };

    virtual float getLineHeight() const = 0;
    /// From the top of a line down to its baseline.
    virtual float getAscent() const = 0;
    virtual float getAdvance(char32_t character) = 0;
    virtual Glyph getGlyph(char32_t character, Layer layer) = 0;
};

}  // namespace engine
