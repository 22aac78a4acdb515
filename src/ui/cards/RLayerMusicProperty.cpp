/*
 * Shows one song's picture, credits and description on a card. `init` looks the song up before it
 * loads the layout, so an unknown id fails early, and `show` then fills the widgets that
 * `initCard` has made available.
 */
#include "ui/cards/RLayerMusicProperty.h"

#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"

namespace {

constexpr std::size_t kLongTextBytes = 16;
constexpr float kLongTextScale = 0.8F;

// Each name is followed by a space, the last one too: "Ann" and "Bo" give "Ann Bo " with 7 bytes.
// No names give an empty line.
std::string creditLine(const std::vector<std::string>& names) {
    std::string line;
    for (const std::string& name : names) {
        line += name + " ";
    }
    return line;
}

// The limit counts bytes, not characters: 16 bytes keep full scale and 17 shrink, so six
// characters of three bytes each, 18 in all, are already drawn at 0.8. The scale is set in both
// cases, so a short text also restores it. For a credit line the trailing space counts as well.
void putShrinking(engine::Text* label, const std::string& text) {
    label->setString(text);
    label->setScale(text.size() > kLongTextBytes ? kLongTextScale : 1);
}

}  // namespace

engine::Ref<RLayerMusicProperty> RLayerMusicProperty::create(int musicId) {
    return engine::makeInitialised<RLayerMusicProperty>(musicId);
}

bool RLayerMusicProperty::init(int musicId) {
    const model::Music* music =
        store::findFilled(*RGame::getInstance()->getGameCache()->getMusicCache()->getAllMusics(), musicId);
    if (music == nullptr) {
        return false;
    }
    initCard("music_property/music_property.csb", "music_property_back");
    outlineTitles({"music_name_title", "music_singer_title", "music_lyriscter_title", "music_compose_title",
                   "music_arrange_title", "musci_desc_title"});
    show(*music);
    return true;
}

void RLayerMusicProperty::show(const model::Music& music) {
    widget<engine::ImageView>("music_pic_back/image")->loadTexture(songPicture(music.getTag()));
    // The added part counts towards the limit. With a BPM printed as 120 it takes 11 bytes, line
    // break included, so a name of 5 bytes still fits and one of 6 shrinks.
    putShrinking(widget<engine::Text>("music_name"),
                 music.getName() + " (BPM:" + std::to_string(music.getBpm()) + ")\n");
    putShrinking(widget<engine::Text>("music_singer_name"), creditLine(music.getSinger()));
    widget<engine::Text>("music_lyriscter_name")->setString(creditLine(music.getLyricist()));
    putShrinking(widget<engine::Text>("music_compose_name"), creditLine(music.getComposer()));
    putShrinking(widget<engine::Text>("music_arrange_name"), creditLine(music.getArranger()));
    // The description may be long, so it goes into a wrapping label instead of being scaled.
    showAsLabel("music_desc", withLineBreaks(music.getDescription()));
}
