/*
 * Fills the gate list of a chapter and the panel that describes the selected gate. The constructor
 * prepares the layout and the list's item template; initChallengeGateList then adds the items, and
 * should run once, as each call appends. Items are found by their tag, the position counted from
 * 1, while the scene passes gate numbers, so a chapter's gates have to be numbered 1, 2, 3 in list
 * order. The view remembers no selection: the scene holds the chosen gate and calls selectItem and
 * showGateInfo.
 */
#include "scenes/modes/challenge/GateView.h"

#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "model/GateIndex.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/SongSlots.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/modes/challenge/GateRules.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

// Gates 1 to 4 scroll the list to its top, gate 5 and later ones to its bottom.
constexpr int kLastGateAtTop = 4;
constexpr float kScrollSeconds = 1;
constexpr float kSongFadeSeconds = 0.4F;
constexpr engine::Color kDescriptionOutline{41, 35, 35};
constexpr int kDescriptionOutlineWidth = 2;

}  // namespace

GateView::GateView(RGame& game, engine::Widget* content, const model::Challenge& chapter)
    : _game(game), _chapter(chapter), _content(content), _list(child<engine::ListView>(content, "listView_gate")) {
    // The item panel is adapted while it is still in the layout, so the items made from it below
    // start from the adapted panel.
    for (const char* name : {"image_gate_title", "text_gate_description", "panel_music_1", "panel_music_2",
                             "panel_music_3", "challenge_info", "panel_gate_item"}) {
        UIUtils::adaptNode(content, name);
    }
    for (const char* name : {"text_level", "text_level_value"}) {
        auto* label = child<Text>(content, name);
        // Passing the label its own text leaves the wording as it is and adds the outline.
        setOutlinedText(label, label->getString());
        UIUtils::adaptNode(label);
    }
    _list->setItemTemplate(engine::takeChild(_list, "panel_gate_item"));
}

// Called ahead of the code that sets pictures by frame name. One of the atlases is chosen by the
// chapter's tag, so it differs from chapter to chapter.
void GateView::addAtlases() const {
    addSongNameAtlas();
    engine::SpriteFrameCache::getInstance().addAtlas(documentPath("ChallengeMode/" + _chapter.getTag() + ".plist"));
    engine::SpriteFrameCache::getInstance().addAtlas(documentPath("Numbers/case_numbers.plist"));
}

std::string GateView::nameFrame(int number) const {
    return "ChallengeGateName/" + _chapter.getTag() + "/" + std::to_string(number) + ".png";
}

void GateView::initChallengeGateList(const std::function<void(int)>& onTapped) const {
    addAtlases();
    child<ImageView>(_content, "panel_gate_select/challenge_info")
        ->loadTexture(
            documentPath("ChallengeChapterImages/chapter_" + std::to_string(_chapter.getId()) + "_title.png"));
    for (const model::ChallengGate& gate : _chapter.getGates()) {
        engine::Widget* item = _list->pushBackTemplateItem();
        // Taken after the item is added, so the first item gets 1. The tag lets showGateStates
        // find the gate at index tag - 1.
        const int position = _list->getItemCount();
        item->setTag(position);
        // onTapped is copied into each handler, because the reference passed in need not outlive
        // this call, while the taps come later.
        onSilentTap(item, [onTapped, number = gate.getGateNumber()] { onTapped(number); });
        child<ImageView>(item, "image_gate_number")->loadTexture(gateNumberFrame(_chapter.getId(), position));
        child<ImageView>(item, "background_gate_item/image_gate_item_title")->loadTexture(nameFrame(position));
    }
    _list->doLayout();
    showGateStates();
}

void GateView::showGateStates() const {
    for (engine::Widget* item : _list->getItems()) {
        const model::ChallengGate& gate = _chapter.getGates().at(item->getTag() - 1);
        const GateState state = gateStateOf(_chapter.getId(), gate, _game.getUser());
        auto* mark = child<ImageView>(item, "image_gate_state");
        // An open gate carries no mark; the lock picture is still loaded for it but stays hidden.
        mark->setVisible(state != GateState::Open);
        mark->loadTexture(state == GateState::Passed ? "challenge_mode/gate_state_pass.png"
                                                     : "challenge_mode/gate_state_lock.png");
    }
}

void GateView::selectItem(int number, bool byTap) const {
    _list->setCurrentIndex(number - 1);
    if (number <= kLastGateAtTop) {
        _list->scrollToTop(kScrollSeconds);
    } else {
        _list->scrollToBottom(kScrollSeconds, byTap);
    }
    for (engine::Widget* item : _list->getItems()) {
        child<ImageView>(item, "background_gate_item")
            ->loadTexture(item->getTag() == number ? "challenge_mode/gate_item_selected_background.png"
                                                   : "challenge_mode/gate_item_background.png");
    }
}

void GateView::showGateInfo(const model::ChallengGate& gate) const {
    addAtlases();
    engine::Widget* info = child(_content, "panel_gate_info");
    child<ImageView>(info, "image_gate_title")->loadTexture(nameFrame(gate.getGateNumber()));
    fillSongSlots(info, "panel_music_", gate.getSchemes(),
                  [this](engine::Widget* panel, int schemeId) { showSong(panel, schemeId); });
    setOutlinedText(child<Text>(info, "text_gate_description"), gate.getDescription(), kDescriptionOutline,
                    kDescriptionOutlineWidth);
    child<Text>(_content, "text_level_value")->setString(std::to_string(gate.getRequiredLevel()));
}

// schemeId must be one that the music cache can resolve, as the result is used directly.
void GateView::showSong(engine::Widget* panel, int schemeId) const {
    MusicCache& songs = *_game.getGameCache()->getMusicCache();
    const std::string tag = songs.getMusicBySchemeId(schemeId)->getTag();
    auto* title = child<ImageView>(panel, "music_title");
    auto* level = child<Text>(panel, "bitmapFontLabel_music_hard");
    UIUtils::ImageViewLoadTextureFade(child<ImageView>(panel, "music_background"), songPicture(tag),
                                      engine::PictureSource::Any, kSongFadeSeconds);
    // Half the time out and half back in, 0.2 seconds each, so the decoration takes as long as the
    // 0.4-second change of the picture.
    child(panel, "music_background_decoration_1")
        ->run(engine::sequence(engine::fadeOut(kSongFadeSeconds / 2), engine::fadeIn(kSongFadeSeconds / 2)));

    // The teaching chapter shows its songs without title and difficulty, so these are not loaded
    // for it below.
    const bool isLesson = _chapter.getId() == model::kTeachingChapter;
    // The list type is spelled out because the three pointers have different types, from which a
    // braced list cannot deduce one.
    for (engine::Widget* detail :
         std::initializer_list<engine::Widget*>{title, level, child(panel, "music_background_decoration_3")}) {
        detail->setVisible(!isLesson);
    }
    if (!isLesson) {
        UIUtils::ImageViewLoadTextureFade(title, whiteTitleFrame(tag), engine::PictureSource::Any, kSongFadeSeconds);
        UIUtils::TextBMFontSetStringFade(level, std::to_string(songs.getSchemeBySchemeId(schemeId).getHardLevel()),
                                         kSongFadeSeconds);
    }
}
