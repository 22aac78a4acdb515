/*
 * Packs glyph pictures onto square texture pages in rows called shelves. The shelves describe only
 * the last page; once a new page starts, earlier ones get no more pictures.
 */
#include "engine/text/GlyphPages.h"

namespace engine {
namespace {
constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;
}  // namespace

GlyphPages::Shelf& GlyphPages::shelfFor(int width, int height) {
    // Rounding up lets similar heights share a shelf: 21 becomes 24. The page side is a multiple
    // of the step, so a height that fits the page still fits when rounded.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= kPageSide) {
            return shelf;
        }
    }
    int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (_pages.empty() || top + shelfHeight > kPageSide) {
        _pages.push_back(_nextPage ? std::exchange(_nextPage, nullptr) : Texture::createBlank(kPageSide, kPageSide));
        _shelves.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

void GlyphPages::prepareNextPage() {
    if (!_nextPage) {
        _nextPage = Texture::createBlank(kPageSide, kPageSide);
        // Uploading now spares that work when the page is taken into use.
        _nextPage->upload();
    }
}

Glyph GlyphPages::add(Image picture) {
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    if (width > kPageSide || height > kPageSide) {
        return {};
    }
    Shelf& shelf = shelfFor(width, height);
    // Returns the old width as the left edge while reserving the space.
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    _pages.back()->write(left, shelf.top, std::move(picture));
    return {.texture = _pages.back(),
            .texCoords = {Vec2(left, shelf.top) / kPageSide, Size(width, height) / kPageSide}};
}

}  // namespace engine
