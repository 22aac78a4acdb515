/*
 * Sets up page views as carousels, pads them with cloned pages and finds pages by name. Call
 * repeatPages before addEndMarker, or the marker would be cloned along with the pages.
 */
#include "scenes/helpers/Carousel.h"

#include "engine/widgets/Lookup.h"

void setUpCarousel(engine::PageView& view, const CarouselLook& look) {
    view.setCycleEnabled(look.cycles);
    view.setCenterWidget(look.centerScale);
    view.setSideWidget(look.sideOpacity, look.sideScale);
}

engine::Ref<engine::PageView> cloneEmptyCarousel(const engine::PageView& original, const CarouselLook& look) {
    auto view = engine::cloneOf(original);
    view->removeAllPages();
    setUpCarousel(*view, look);
    return view;
}

void repeatPages(engine::PageView& view, int minimumCount) {
    // A copy of the list, so that each round clones only the original pages. Rounds are never cut
    // short: 3 pages with a minimum of 8 grow to 6, then 9.
    const std::vector<engine::Widget*> round = view.getPages();
    while (!round.empty() && view.getPageCount() < minimumCount) {
        for (const engine::Widget* page : round) {
            view.addPage(engine::cloneOf(*page));
        }
    }
}

engine::Widget* addEndMarker(engine::PageView& view) {
    const auto marker = engine::Widget::create();
    view.addPage(marker);
    return marker;
}

bool scrollToPageNamed(engine::PageView& view, std::string_view name) {
    // Among repeated pages of one name the first wins. An empty view gives a bound of -1, and the
    // loop does not run.
    for (int index = 0; index < view.getPageCount() - 1; ++index) {
        if (view.getPage(index)->getName() == name) {
            view.scrollToPage(index);
            return true;
        }
    }
    return false;
}
