#pragma once

#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// The textures that the glyphs of all TrueType fonts share, so that text of any size and style batches.
class GlyphPages {
public:
    /// Packs a picture and yields its texture and coordinates; no texture when it is larger than a page.
    Glyph add(Image picture);
    /// Makes the storage of the page that comes next, for a frame whose time nobody sees, such as one that draws a shut
    /// cover alone: a page is large, and making it in the frame that first draws its glyphs would cost that frame
    /// milliseconds. Nothing when the next page is ready already.
    void prepareNextPage();

private:
    /// A row of glyphs of about one height on the newest page.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::vector<Ref<Texture>> _pages;
    /// With its storage made, until a glyph needs a new page.
    Ref<Texture> _nextPage;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
