/*
 * Builds a shelf of song spines and moves them aside around the middle page. fillShelf clones a
 * page per chart, adds a mystery page and an end marker, and leaves the bookkeeping on the
 * widgets: a page's name is its chart id, its tag is its place, and the shelf's tag is one more
 * than the last place. isOnMysteryPage and shelfIndexText work from such tags alone, so they
 * depend on fillShelf having run.
 */
#include "scenes/modes/free/SongShelf.h"

#include <cmath>

#include "core/util/Random.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/ScoreMarks.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr int kFullShelfPages = 20;
constexpr int kMysteryTag = 99999;
// Shares the page's tag with the places, so it must lie above any of them. kMysteryTag sits on the
// name picture instead and leaves the page its place.
constexpr int kEndPageTag = 100000;
constexpr engine::Vec2 kSpineRest{20, 100};

/// A level of two digits is written with one label for each.
void showLevel(engine::Widget* page, const std::string& first, const std::string& second) {
    auto* firstLabel = child<Text>(page, "level_1");
    auto* secondLabel = child<Text>(page, "level_2");
    firstLabel->setString(first);
    secondLabel->setString(second);
    secondLabel->setVisible(!second.empty());
    if (second.empty()) {
        // A single digit is centred between the labels: from 10 and 30 it moves to 20. The move
        // starts from the label's present position, so a page should be given its level once.
        firstLabel->setPositionX((firstLabel->getPositionX() + secondLabel->getPositionX()) / 2);
    }
}

void fillSongPage(engine::Widget* page, const model::Scheme& chart, const std::string& songTag, float accuracy) {
    page->setName(std::to_string(chart.getId()));
    child<ImageView>(page, "music_name")->loadTexture("Music_info/black_music_name/" + songTag + ".png");
    const int level = chart.getHardLevel();
    if (level > 9) {
        showLevel(page, "1", std::to_string(level % 10));
    } else {
        showLevel(page, std::to_string(level), "");
    }
    showBadge(child<ImageView>(page, "acorap"), MusicCache::getProScoreLevel(accuracy));
}

void fillMysteryPage(engine::Widget* page, const std::vector<model::Scheme>& charts) {
    // The page carries the id of a chart drawn from the same list, so it stands for a real chart
    // while its look tells nothing.
    const int hidden = Random::GetRandIntBetween(0, static_cast<int>(charts.size()));
    page->setName(std::to_string(charts.at(hidden).getId()));
    auto* name = child<ImageView>(page, "music_name");
    name->loadTexture("Music_info/black_music_name/wenhao.png");
    name->setTag(kMysteryTag);
    showLevel(page, "?", "?");
    child(page, "acorap")->setVisible(false);
}

void moveSpines(const engine::PageView& shelf, float gap, float seconds) {
    for (engine::Widget* page : shelf.getPages()) {
        auto* spine = engine::findChild(page, "xingji_1");
        if (spine == nullptr) {
            continue;
        }
        // The ring wraps around, so a page's side follows from where it stands and not from its index.
        const float side = page->getPositionX() < shelf.getCurrentPage()->getPositionX() ? -1.0F : 1.0F;
        const bool isMiddle = page == shelf.getCurrentPage();
        const engine::Vec2 place = kSpineRest + engine::Vec2(isMiddle ? 0 : side * gap, 0);
        // The song's panel takes the place of the middle spine.
        const int opacity = isMiddle && gap > 0 ? 0 : engine::kOpaque;
        // A turn may begin while the spines still move, and the old actions would pull against the
        // new ones.
        spine->stopAllActions();
        spine->run(engine::spawn(engine::eased(engine::Easing::QuadOut, engine::moveTo(seconds, place)),
                                 engine::fadeTo(seconds, opacity)));
    }
}

}  // namespace

void fillShelf(engine::PageView& shelf, const engine::Widget& spineTemplate, const std::vector<model::Scheme>& charts,
               const ChartScores& scores, MusicCache& songs) {
    addSongNameAtlas();
    const auto addPage = [&] {
        const auto page = engine::cloneOf(spineTemplate);
        page->setTag(shelf.getPageCount() + 1);
        shelf.addPage(page);
        return page.get();
    };
    for (const model::Scheme& chart : charts) {
        const model::SchemeScore* score = store::find(scores, chart.getId());
        fillSongPage(addPage(), chart, songs.getMusicBySchemeId(chart.getId())->getTag(),
                     score != nullptr ? score->getProfessionScore() : 0);
    }
    if (!charts.empty()) {
        fillMysteryPage(addPage(), charts);
    }
    // Counted before the repeats and the marker, so the total covers different pages only: five
    // charts give places 1 to 5, the mystery page 6 and this tag 7, from which shelfIndexText
    // makes a total of 6.
    shelf.setTag(shelf.getPageCount() + 1);
    repeatPages(shelf, kFullShelfPages);
    addEndMarker(shelf)->setTag(kEndPageTag);
}

bool isOnMysteryPage(const engine::PageView& shelf) {
    const auto* name = engine::findChild(shelf.getCurrentPage(), "music_name");
    return name != nullptr && name->getTag() == kMysteryTag;
}

std::string shelfIndexText(const engine::PageView& shelf) {
    const engine::Widget* page = shelf.getCurrentPage();
    const int place = page == nullptr || page->getTag() == kEndPageTag ? 0 : page->getTag();
    return std::to_string(place) + "/" + std::to_string(shelf.getTag() - 1);
}

void openShelf(const engine::PageView& shelf, float seconds) {
    // A shelf 150 wide at scale 0.75 gives a gap of 225, so the spines beside the middle go to x
    // -205 and 245.
    moveSpines(shelf, std::trunc(2 * shelf.getContentSize().width * shelf.getScaleX()), seconds);
}

void closeShelf(const engine::PageView& shelf, float seconds) {
    // With a gap of 0 the spines go back to kSpineRest, and the middle one becomes opaque again.
    moveSpines(shelf, 0, seconds);
}
