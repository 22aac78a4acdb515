#pragma once

#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// The textures that the glyphs of all TrueType fonts share, so that text of any size and style batches.
class GlyphPages {
public:
    /// Packs a picture and yields its texture and coordinates; no texture when it is larger than a page.
    Glyph add(Image picture);
    /// Makes the storage of the next page now, unless it is made already, so that the frame whose text fills a page
    /// does not make it. Needs the GL context.
    void makeNextPage();

private:
    /// A row of glyphs of about one height on the newest page.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::vector<Ref<Texture>> _pages;
    Ref<Texture> _nextPage;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
