/*
 * Turns the piece store and the ids that the player owns into a list of entries, and shows the
 * listed ones as cards. Filtering sets a flag on the entries, sorting reorders them, and drawing
 * reuses cards by position. Taps reach the hooks of the derived class through handlers that hold a
 * copy of the entry, and both ways of unlocking come back through doUnlock. initPieceListView has
 * to run before anything is drawn, and initFilterBar before markFilter, since they store the
 * widgets that those steps use.
 */
#include "ui/home/pieces/RLayerUHPieces.h"

#include <algorithm>
#include <array>

#include "core/RGame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/boxes/Prompts.h"
#include "ui/cards/RLayerEquipProperty.h"
#include "ui/home/Gauge.h"
#include "ui/home/pieces/PieceOffers.h"
#include "ui/home/pieces/PieceRequests.h"
#include "ui/home/pieces/RLayerUHCompose.h"
#include "ui/rules/BuyHelper.h"
#include "ui/rules/Ownership.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

struct Filter {
    const char* name;
    /// Empty for every quality.
    std::string_view quality;
};

/// By PieceSelectedQualityEnum.
constexpr std::array<Filter, 6> kFilters = {{{"all", ""}, {"s", "S"}, {"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}};

constexpr float kEffectRise = 40;
constexpr float kEffectFontSize = 14;
constexpr float kComposeFadeSeconds = 0.5F;

PieceCache& pieceStore() {
    return *RGame::getInstance()->getGameCache()->getPieceCache();
}

// A cost of 0 is complete with any count from 0 up, so such an entry does not reach the division.
// 15 pieces of 20 give the gauge 0.75; 25 of 20 show "25/20", with the second bar and the light in
// place of the gauge.
void showProgress(engine::Widget* item, const PieceCustom& entry) {
    const int needed = entry.cost.pieceCost;
    const bool isComplete = entry.held() >= needed;
    child<Text>(item, "chip_lo_cptxt")->setString(std::to_string(entry.held()) + "/" + std::to_string(needed));
    child(item, "chip_lo_loadbar2")->setVisible(isComplete);
    child(item, "chip_lo_light")->setVisible(isComplete);
    auto* bar = child<engine::LoadingBar>(item, "chip_lo_loadbar1");
    bar->setVisible(!isComplete);
    if (!isComplete) {
        showGauge(bar, "chip_lo_nflower", static_cast<float>(entry.held()) / static_cast<float>(needed));
    }
}

}  // namespace

void RLayerUHPieces::updateWindow() {
    initData();
    sortPieceData(_qualityFilter);
    updatePieceNumber();
}

void RLayerUHPieces::updatePieceNumber() const {
    for (const PieceCustom& entry : _items) {
        if (arePiecesSpare(entry)) {
            convertPiecesToGold(entry.piece);
        }
    }
}

void RLayerUHPieces::initPieceListView(float shiftX, float narrowing) {
    addEvaluationAtlas();
    _panel = addPanel("uh_pieces/pieces.csb", "panel_chip_view", {"cliplayer"});
    _panel->setPositionX(_panel->getPositionX() + shiftX);
    // Read once from the template. setItem adds the rise to this height and not to the card's
    // present one, so a reused card does not climb with each redraw.
    _desBaseY = child(_panel, "chip_hi_layout/chip_lo_des")->getPositionY();
    _list = child<engine::ListView>(_panel, "chip_hi_listview");
    _list->setItemTemplate(child(_panel, "chip_hi_layout"));
    _list->setContentSize({_list->getContentSize().width - narrowing, _list->getContentSize().height});
}

void RLayerUHPieces::initFilterBar(engine::Widget* bar) {
    _filterBar = bar;
    for (int index = 0; index < std::ssize(kFilters); ++index) {
        onSilentTap(bar, _kind.filterPrefix + "btn_" + kFilters.at(index).name, [this, index] {
            orderItems(static_cast<PieceSelectedQualityEnum>(index));
            scrollToStart();
        });
    }
}

// Keep equals no index, so it leaves the "_f" mark showing on each button and hides the "_b"
// marks.
void RLayerUHPieces::markFilter(PieceSelectedQualityEnum filter) {
    for (int index = 0; index < std::ssize(kFilters); ++index) {
        const std::string mark = _kind.filterPrefix + kFilters.at(index).name;
        child(_filterBar, mark + "_f")->setVisible(index != filter);
        child(_filterBar, mark + "_b")->setVisible(index == filter);
    }
}

// Keep, with value 6, lies past the six filters and at() would throw for it, so the flags are then
// left alone. Under S, an entry of quality "A" is hidden yet stays in _items, which lets a later
// choice bring it back without asking the stores.
void RLayerUHPieces::sortPieceData(PieceSelectedQualityEnum filter) {
    if (filter != PieceSelectedQualityEnum_Keep) {
        const std::string_view quality = kFilters.at(filter).quality;
        for (PieceCustom& entry : _items) {
            entry.visible = quality.empty() || entry.quality == quality;
        }
    }
    sortEntries(_items);
    updateListView();
}

void RLayerUHPieces::scrollToStart() {
    _list->scrollTo(0);
}

// Starts from nothing, so flags set by an earlier filter are lost until sortPieceData sets them
// again. Items with a stack go in first, because the second step skips ids that are already
// listed.
void RLayerUHPieces::initData() {
    IdMap<model::Piece> pieces;
    pieceStore().getPiecesByType(_kind.pieceType, &pieces);
    _items.clear();
    for (const auto& [id, piece] : pieces) {
        appendItem(id);
    }
    appendUnlockButNoPieceItem();
}

// An id is added once even if ownedIds repeats it, as the search also covers entries added by this
// loop. With a stack for 3 and the owned ids 0, 3, 5, 5, it tries to add 5 and, if the catalogue
// has it, skips the second 5.
void RLayerUHPieces::appendUnlockButNoPieceItem() {
    for (const int id : ownedIds()) {
        if (id != 0 && getPieceByID(id) == nullptr) {
            appendItem(id);
        }
    }
}

void RLayerUHPieces::appendItem(int id) {
    if (std::optional<PieceCustom> entry = createPieceCustom(id)) {
        _items.push_back(std::move(*entry));
    }
}

std::optional<PieceCustom> RLayerUHPieces::createPieceCustom(int id) const {
    PieceCustom entry;
    entry.piece.setPieceId(id).setPieceType(_kind.pieceType).setPieceNumber(getCurPieceNumber(id));
    entry.unlocked = isItemUnlocked(id);
    // The hook gets an entry whose id, count and unlocked state are already set, so it may build
    // on them.
    return setPieceCustomData(entry) ? std::optional(std::move(entry)) : std::nullopt;
}

// The pointer leads into _items, so adding, sorting or clearing entries makes it stale.
PieceCustom* RLayerUHPieces::getPieceByID(int id) {
    const auto entry = std::ranges::find(_items, id, &PieceCustom::id);
    return entry != _items.end() ? &*entry : nullptr;
}

int RLayerUHPieces::getCurPieceNumber(int id) const {
    const model::Piece* stack = pieceStore().getPieceByTypeAndId(_kind.pieceType, id);
    // No stack and a negative count both read as 0.
    return stack != nullptr ? std::max(stack->getPieceNumber(), 0) : 0;
}

bool RLayerUHPieces::isItemUnlocked(int id) const {
    return store::contains(ownedIds(), id);
}

void RLayerUHPieces::updateListView() {
    int count = 0;
    for (const PieceCustom& entry : _items) {
        if (entry.visible && isListed(entry)) {
            engine::Widget* item = _list->getItem(count++);
            setItem(item != nullptr ? item : _list->pushBackTemplateItem(), entry);
        }
    }
    // Removal moves later cards down, so the index stays the same: five cards for three listed
    // entries lose index 3 twice.
    while (_list->getItemCount() > count) {
        _list->removeItem(count);
    }
    child(_panel, "no_pieces")->setVisible(count == 0);
}

// The card may have shown another entry before, so visibility is set in both directions and the
// handlers are attached anew. selectItem later finds the chosen card by the tag.
void RLayerUHPieces::setItem(engine::Widget* item, const PieceCustom& entry) {
    const Face face = faceOf(entry);
    item->setTag(entry.id());
    child<ImageView>(item, "chip_lo_pic")->loadTexture(face.picture);
    child<ImageView>(item, "chip_lo_lvl")->loadTexture(qualityFrame(entry.quality));
    auto* name = child<Text>(item, "chip_lo_name");
    name->setString(face.name);
    UIUtils::enableOutline(name, engine::kBlack, 1);
    auto* effect = child<Text>(item, "chip_lo_des");
    effect->setTextColor(engine::kWhite);
    effect->setFontSize(kEffectFontSize);
    UIUtils::enableOutline(effect, engine::kBlack, 1);
    effect->setString(face.effect);
    effect->setPositionY(_desBaseY + (face.raisesEffect ? kEffectRise : 0));

    child(item, "chip_cover")->setVisible(!entry.unlocked);
    child(item, "chip_selected")->setVisible(entry.id() == wornItemId());
    child(item, "chip_lo_progress")->setVisible(face.showsProgress);
    child(item, "chip_lo_bar")->setVisible(face.showsPiecePlate);
    child(item, "chip_lo_sjp")->setVisible(face.showsPiecePlate);
    child(item, "chip_lo_buy")->setVisible(face.showsBuy);
    child(item, "chip_lo_upgrade")->setVisible(face.showsUpgrade);
    showProgress(item, entry);

    // Every change of an entry ends here, so these copies are never out of date.
    onTapOrLongPress(
        item, [this, entry] { selectItem(entry); }, [this, id = entry.id()] { showItemCard(id); });
    onTap(item, "chip_lo_buy", [this, entry] { buyItem(entry); });
    onTap(item, "chip_lo_upgrade", [this, entry] { buyItem(entry); });
    onTap(item, "chip_lo_light", [this, entry] { upgradeItem(entry); });
}

void RLayerUHPieces::selectItem(const PieceCustom& entry) {
    // A choice that the server has refused is not worn, and may be made again.
    if (entry.id() == _selectedItemId && entry.id() == wornItemId()) {
        return;
    }
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    // A locked item ends here with a hint, before the marks and the remembered id change.
    if (!entry.unlocked) {
        showHint(describe(MultiLanguage::EDescriptionType_CannotEquipPiece));
        return;
    }
    // The mark moves at once, before changeUserItem runs. The next setItem places it by wornItemId
    // again, so a choice that did not take hold loses it then.
    for (engine::Widget* item : _list->getItems()) {
        child(item, "chip_selected")->setVisible(item->getTag() == entry.id());
    }
    _selectedItemId = entry.id();
    changeUserItem(entry.id());
}

void RLayerUHPieces::showItemCard(int id) const {
    const model::Goods* goods = goodsOf(id, _kind.goodsType, *RGame::getInstance()->getGameCache());
    if (const auto card = goods != nullptr ? RLayerEquipProperty::create(goods->getId()) : nullptr) {
        card->openOver(RGame::getInstance()->getCurrentScene());
    }
}

// The handler keeps onYes and the step by value and not the offer itself, so it does not depend on
// how long the caller's offer lives.
void RLayerUHPieces::present(const PieceOffer& offer, std::function<void()> step) {
    askPlayer(offer.text, [onYes = offer.onYes, step = std::move(step)] {
        if (onYes == PieceOffer::OnYes::TakeStep) {
            step();
        } else if (onYes != PieceOffer::OnYes::Nothing) {
            RGame::getInstance()->showRechargeWindow(
                onYes == PieceOffer::OnYes::TopUpGold ? RechargeWindowType_Gold : RechargeWindowType_BrokenChart);
        }
    });
}

// Without goods there is no price to put into the question, so the player gets a message instead.
// Only the text of the offer is used here, not its onYes.
void RLayerUHPieces::offerPurchase(const PieceCustom& entry, MultiLanguage::EDescriptionType question) {
    RGame& game = *RGame::getInstance();
    const model::Goods* goods = goodsOf(entry.id(), _kind.goodsType, *game.getGameCache());
    if (goods == nullptr) {
        game.showMessage(describe(MultiLanguage::EDescriptionType_GetGoodsError));
        return;
    }
    BuyHelper::buyGoodsbyID(goods->getId(), engine::whileAlive(this, [this, entry](int) { doUnlock(entry); }),
                            offerForBrokenCharts(describe(question), goods->getPrice(), game.getUser()).text);
}

void RLayerUHPieces::sendUnlock(const PieceCustom& entry) {
    unlockByPieces(entry, engine::whileAlive(this, [this, entry] { doUnlock(entry); }));
}

void RLayerUHPieces::showComposeLayer(const engine::Ref<RLayerUHCompose>& card) {
    UIUtils::addNodeFadeIn(RGame::getInstance()->getCurrentScene(), card, kComposeFadeSeconds);
}

// The visible flag is carried over, since under Keep the sort would not work it out again. The
// pointer is used up before sortPieceData, which moves entries about. An id that is not in the
// list, or that the catalogue lacks, changes nothing.
void RLayerUHPieces::pieceDataUpdate(int id) {
    PieceCustom* entry = getPieceByID(id);
    std::optional<PieceCustom> updated = createPieceCustom(id);
    if (entry == nullptr || !updated) {
        return;
    }
    updated->visible = entry->visible;
    *entry = std::move(*updated);
    if (arePiecesSpare(*entry)) {
        convertPiecesToGold(entry->piece);
    }
    checkPieceNotice();
    sortPieceData(_qualityFilter);
}

// Hidden entries count as well: under the filter for S, an "A" item that can take a step still
// holds the notice back from being read. With an empty list none_of is true, and the notice is
// read.
void RLayerUHPieces::checkPieceNotice() const {
    if (std::none_of(_items.begin(), _items.end(), [this](const PieceCustom& entry) { return canTakeStep(entry); })) {
        RGame::getInstance()->getMsgManager()->readNotice(_kind.pieceNotice);
    }
}
