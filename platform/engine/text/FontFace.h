#pragma once

#include <memory>

#include "engine/render/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// The outlines of one TrueType file.
class FontFace {
public:
    /// In pixels.
    struct Style {
        float size = 0;
        /// How much thicker than designed the strokes are.
        float weight = 0;
        /// A band of this width around the strokes is added.
        float outline = 0;
    };

    /// White, with the coverage as alpha and a transparent margin.
    struct Raster {
        Image picture;
        /// From the pen to the picture's bottom left.
        Vec2 offset;
    };

    /// Null when the bytes are not a scalable font.
    static std::shared_ptr<FontFace> create(std::string bytes);
    explicit FontFace(std::string bytes);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool has(char32_t character) const;
    /// These three are shares of the font size.
    float getAscent() const;
    float getDescent() const;
    float getAdvance(char32_t character) const;

    Raster rasterise(char32_t character, const Style& style);

private:
    std::string _bytes;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

}  // namespace engine
