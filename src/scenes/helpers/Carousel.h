#pragma once

#include <string_view>

#include "engine/widgets/PageView.h"

struct CarouselLook {
    float centerScale = 1;
    float sideScale = 1;
    float sideOpacity = engine::kOpaque;
    bool cycles = true;
};

void setUpCarousel(engine::PageView& view, const CarouselLook& look);

/// A copy of a layout's page view without its pages.
engine::Ref<engine::PageView> cloneEmptyCarousel(const engine::PageView& original, const CarouselLook& look);

/// Appends clones of all its pages, round after round, until the view has at least that many, so that a few pages
/// still fill the ring. An empty view stays empty.
void repeatPages(engine::PageView& view, int minimumCount);

/// Appends the childless page that ends a carousel, and that cycling skips.
engine::Widget* addEndMarker(engine::PageView& view);

/// Turns to the first page of that name, and says whether there is one. The last page, the end marker, is not tried.
bool scrollToPageNamed(engine::PageView& view, std::string_view name);
