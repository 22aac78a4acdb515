/*
 * Fills a window of received awards in one of two forms: one large award, or a grid of two rows of
 * five. The places of items and buttons are read from the layout once, in init, and later calls
 * compute from those saved places, so the window can be filled repeatedly. A call to showReward
 * picks the form by the number of awards, fills the items, places the buttons and reopens the
 * window. Splitting one award into its parts leads into the same path.
 */
#include "ui/hub/RLayerReward.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "model/RewardRecords.h"
#include "net/client/Callbacks.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/hub/AwardFace.h"
#include "ui/rules/CommonHelper.h"

namespace {

constexpr int kColumns = 5;
constexpr float kRadianceTurnSeconds = 24;

// The layout numbers its items from 1, so index 0 is "itemback1".
engine::Widget* itemOf(engine::Widget* panel, int index) {
    return engine::child(panel, "itemback" + std::to_string(index + 1));
}

/// A full row keeps its laid-out places, a shorter one is spread evenly between them, and a lone row is centred.
engine::Vec2 gridPosition(const std::vector<engine::Vec2>& laidOut, int index, int count) {
    // With 7 awards, index 6 falls in the second row: rowStart is 5, rowLength 2 and share 2/3, so
    // the item lies two thirds of the way from the first column to the fifth.
    const int rowStart = index < kColumns ? 0 : kColumns;
    const int rowLength = std::min(count - rowStart, kColumns);
    engine::Vec2 position = laidOut[index];
    if (rowLength < kColumns) {
        const float share = static_cast<float>(index - rowStart + 1) / static_cast<float>(rowLength + 1);
        position.x = laidOut.front().x + (laidOut[kColumns - 1].x - laidOut.front().x) * share;
    }
    // Entry kColumns is the first place of the second row, so a lone row lands halfway between the
    // two heights.
    if (count <= kColumns) {
        position.y = (laidOut.front().y + laidOut[kColumns].y) / 2;
    }
    return position;
}

}  // namespace

engine::Ref<RLayerReward> RLayerReward::create() {
    return engine::makeInitialised<RLayerReward>();
}

bool RLayerReward::init() {
    initLayout("chest/chestresult.csb");
    _single = initForm("layout/singlebg");
    _grid = initForm("layout/decadebg");
    _singleItemX = itemOf(_single.panel, 0)->getPositionX();
    for (int index = 0; index < kMaxItemNumber; ++index) {
        _gridPositions.push_back(itemOf(_grid.panel, index)->getPosition());
    }
    widget("radiance")->run(engine::repeatForever(engine::rotateBy(kRadianceTurnSeconds, 360)));
    setVisible(false);
    setOpacity(0);
    return true;
}

RLayerReward::Form RLayerReward::initForm(const char* name) {
    engine::Widget* panel = widget(name);
    // Copies, as a callback may set another.
    onTap(panel, "sure", EnumSoundEffects_Close, [this] { callIfSet(std::function(_sureCallback)); });
    onSilentTap(panel, "share", [this] { callIfSet(std::function(_shareCallback)); });
    UIUtils::adaptNode(panel);
    // The button places are read after adaptNode, so they include whatever it has moved.
    return {panel, engine::child(panel, "sure")->getPositionX(), engine::child(panel, "share")->getPositionX()};
}

void RLayerReward::showReward(const model::Award& award, bool share) {
    showReward(std::vector{award}, share);
}

void RLayerReward::showReward(const std::vector<model::Award>& awards, bool share) {
    addAwardAtlas();
    // An empty list gives 0, which does not count as single: the grid opens with all its items
    // hidden.
    const int count = static_cast<int>(std::min<std::size_t>(awards.size(), kMaxItemNumber));
    const bool single = count == 1;
    _single.panel->setVisible(single);
    _grid.panel->setVisible(!single);
    if (!single) {
        setMultiItemView(count);
    }
    for (int index = 0; index < count; ++index) {
        setItem(awards[index], itemOf((single ? _single : _grid).panel, index), single);
    }
    setShareBtnVisible(single, share);
    reopen();
}

void RLayerReward::showClearReward(const model::Award& award, bool share) {
    std::vector<model::Award> parts;
    CommonHelper::convertAwardToAvardVector(award, parts);
    showReward(parts, share);
}

const std::string& RLayerReward::getSingleTextStr() const {
    return engine::child<engine::Text>(_single.panel, "detail")->getString();
}

void RLayerReward::setSingleTextStr(const std::string& text) {
    engine::child<engine::Text>(_single.panel, "detail")->setString(text);
}

void RLayerReward::setItem(const model::Award& award, engine::Widget* item, bool single) {
    const AwardFace face = faceOfAward(award);
    showAwardPicture(engine::child<engine::ImageView>(item, "pic"), face.picture, face.description.has_value());
    engine::child(item, "piececover")->setVisible(face.isPiece);
    setOutlinedText(engine::child<engine::Text>(item, "nametext"), face.name);
    auto* number = engine::child<engine::Text>(item, "number");
    // An award without a count still gets the text "X1", but the number is then hidden.
    setOutlinedText(number, "X" + std::to_string(face.count.value_or(1)));
    number->setVisible(face.count.has_value());
    if (single) {
        setSingleTextStr(withLineBreaks(face.description.value_or("")));
        engine::child(_single.panel, "detail")->setVisible(face.description.has_value());
        // Without a description the item moves to the middle of the panel. With one it goes back
        // to its saved place, which an earlier award may have made it leave.
        item->setPositionX(face.description ? _singleItemX : _single.panel->getContentSize().width / 2);
    }
}

// Without the share button, the confirm button stands midway between the two: saved places of 200
// and 400 put it at 300. Working from the saved places keeps repeated calls from shifting it
// further.
void RLayerReward::setShareBtnVisible(bool single, bool visible) {
    const Form& form = single ? _single : _grid;
    engine::child(form.panel, "share")->setVisible(visible);
    engine::child(form.panel, "sure")->setPositionX(visible ? form.sureX : (form.sureX + form.shareX) / 2);
}

void RLayerReward::setMultiItemView(int count) {
    for (int index = 0; index < kMaxItemNumber; ++index) {
        engine::Widget* item = itemOf(_grid.panel, index);
        item->setVisible(index < count);
        if (index < count) {
            item->setPosition(gridPosition(_gridPositions, index, count));
        }
    }
}
