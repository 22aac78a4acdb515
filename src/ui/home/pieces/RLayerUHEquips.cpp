/*
 * Runs the equipment tab: it shows the worn set, lists the items of the selected slot, and handles
 * wearing and unlocking them. _selectedEquipType ties these together, as it filters the list,
 * names the worn item and is the index that changeUserItem writes to. The base class keeps the
 * list and asks this class for ids, prices and looks through the overrides. Wearing changes the
 * user record at once and then sends it, whereas an unlock goes through an offer that the player
 * has to accept.
 */
#include "ui/home/pieces/RLayerUHEquips.h"

#include <array>

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/widgets/ImageView.h"
#include "net/client/RemoterServers.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "ui/home/WornEquips.h"
#include "ui/home/pieces/PieceOffers.h"
#include "ui/home/pieces/RLayerUHCompose.h"

using engine::child;

namespace {

/// The list makes this much room for the worn set.
constexpr float kWornSetWidth = 220;

// Ties a slot to its button and to the notice that marks news in it.
struct Slot {
    EquipCache::EquipType type;
    const char* button;
    MsgManager::EMSG notice;
};

constexpr std::array<Slot, 5> kSlots = {{
    {EquipCache::EquipType_Flower, "button_flower", MsgManager::EMSG_EquipFlower},
    {EquipCache::EquipType_Skin, "button_skin", MsgManager::EMSG_EquipSkin},
    {EquipCache::EquipType_Note, "button_note", MsgManager::EMSG_EquipNote},
    {EquipCache::EquipType_GameBack, "button_gameback", MsgManager::EMSG_EquipBackground},
    {EquipCache::EquipType_LightEffect, "button_light_effect", MsgManager::EMSG_EquipLightingEffect},
}};

EquipCache& equipStore() {
    return *RGame::getInstance()->getGameCache()->getEquipCache();
}

// A type without a row in kSlots, such as the initial hit sound, marks nothing as read.
void readNotice(int slotType) {
    for (const Slot& slot : kSlots) {
        if (slot.type == slotType) {
            RGame::getInstance()->getMsgManager()->readNotice(slot.notice);
        }
    }
}

// Sends the whole worn list, not just the slot that changed, so the record must be up to date
// before the call.
void sendUserEquips(RGame& game) {
    game.getRemoteServers()->sendUserCurEquip(StrTool::toJsonString(game.getUser().getCurrentEquip()), {});
}

}  // namespace

engine::Ref<RLayerUHEquips> RLayerUHEquips::create() {
    return engine::makeInitialised<RLayerUHEquips>();
}

RLayerUHEquips::RLayerUHEquips()
    : RLayerUHPieces({PieceCache::PieceType_Equip, GoodsType_Equip, MsgManager::EMSG_EquipPiece, "chip_bm_"}) {}

bool RLayerUHEquips::init() {
    // The list has to exist before selectEquipType sorts and scrolls it.
    initPieceListView(kWornSetWidth, kWornSetWidth);
    initUI();
    initNotice();
    // Goes through the early return in selectEquipType because the field starts as the hit sound;
    // this call makes the first selection and fills the list.
    selectEquipType(EquipCache::EquipType_GameBack);
    return true;
}

void RLayerUHEquips::initUI() {
    _equipPanel = addPanel("uh_equips/equips.csb", "panel_equip", {"dec_back1", "cur_equips", "chip_bottom"});
    // The pointer is kept because docking moves the frame out of _equipPanel, where a later lookup
    // by name would no longer reach it.
    _decorationFrame = child(_equipPanel, "dec_back1");
    dockBar(_decorationFrame, kTopLine);
    engine::Widget* bottomBar = child(_equipPanel, "chip_bottom");
    dockBar(bottomBar, kBottomLine);
    initFilterBar(bottomBar);
    for (const Slot& slot : kSlots) {
        // The tap itself is silent since selectEquipType plays the button sound. The type is
        // captured by value, so each button keeps its own slot.
        onSilentTap(_decorationFrame, slot.button, [this, type = slot.type] { selectEquipType(type); });
    }
}

void RLayerUHEquips::updateWindow() {
    RLayerUHPieces::updateWindow();
    // This tab does not remember its filter: the new entries are all shown.
    markFilter(PieceSelectedQualityEnum_All);
    showWornSet();
    // The selected slot's items are on view now, so its notice counts as seen.
    readNotice(_selectedEquipType);
}

void RLayerUHEquips::initNotice() {
    MsgManager& notices = *RGame::getInstance()->getMsgManager();
    for (const Slot& slot : kSlots) {
        engine::Widget* badge = child(_decorationFrame, "panel_for_adapt/notice" + std::to_string(slot.type));
        notices.subscribe(slot.notice, SceneIds::EScene_UserHome, badge);
        // Pieces unlock only game backgrounds, so the notice about equipment pieces shares that
        // slot's badge.
        if (slot.type == EquipCache::EquipType_GameBack) {
            notices.subscribe(MsgManager::EMSG_EquipPiece, SceneIds::EScene_UserHome, badge);
        }
    }
}

void RLayerUHEquips::selectEquipType(EquipCache::EquipType slot) {
    if (slot == _selectedEquipType) {
        return;
    }
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    readNotice(slot);
    for (const Slot& other : kSlots) {
        // Each slot has two backgrounds of which one is visible: dec_bg_d_ for the selected slot
        // and dec_bg_q_ for the others.
        child(_decorationFrame, "dec_bg_q_" + std::to_string(other.type))->setVisible(other.type != slot);
        child(_decorationFrame, "dec_bg_d_" + std::to_string(other.type))->setVisible(other.type == slot);
    }
    // isListed compares with this field, so it must change before the list is sorted again.
    _selectedEquipType = slot;
    sortPieceData(_qualityFilter);
    scrollToStart();
}

void RLayerUHEquips::showWornSet() {
    // Here the frame follows the slot's number: slot 0 fills equip_back1. The bound is inclusive,
    // so the light effect gets a frame too.
    for (int slot = 0; slot <= EquipCache::EquipType_LightEffect; ++slot) {
        child<engine::ImageView>(_equipPanel, "cur_equips/equip_back" + std::to_string(slot + 1) + "/equip_image")
            ->loadTexture(wornEquipPicture(RGame::getInstance()->getUser(), slot));
    }
}

std::vector<int> RLayerUHEquips::ownedIds() const {
    return equipStore().getUnlockEquipID();
}

// Expects the id and `unlocked` to be set already and fills in the rest. False means that the
// store has no filled record for the id.
bool RLayerUHEquips::setPieceCustomData(PieceCustom& entry) const {
    const model::Equip* equip = store::findFilled(*equipStore().getEquipsAllInOneMap(), entry.id());
    if (equip == nullptr) {
        return false;
    }
    entry.equipType = equip->getType();
    entry.quality = equip->getQuality();
    // Owned equipment has no further step; its all-zero price makes hasPieceStep false.
    entry.cost = entry.unlocked ? PieceCostData() : unlockCost(equip->getUnlock());
    return true;
}

RLayerUHPieces::Face RLayerUHEquips::faceOf(const PieceCustom& entry) const {
    const model::Equip& equip = *equipStore().getEquipById(entry.id());
    const bool canBeUnlocked = entry.equipType == EquipCache::EquipType_GameBack && hasPieceStep(entry);
    // unlockCost keeps a negative price as it is, so an item priced at -1 raises its effect text
    // even while locked, and hasPieceStep rejects it.
    return {.picture = equipPicture(equip.getTag()),
            .name = equip.getName(),
            .effect = equip.getProperty(),
            .raisesEffect = entry.unlocked || entry.cost.pieceCost < 0,
            .showsProgress = canBeUnlocked,
            .showsPiecePlate = canBeUnlocked,
            .showsBuy = canBeUnlocked};
}

int RLayerUHEquips::wornItemId() const {
    // kNoTag stands for "nothing worn" when the user's list lacks this slot.
    return wornEquipId(RGame::getInstance()->getUser(), _selectedEquipType).value_or(engine::kNoTag);
}

bool RLayerUHEquips::canTakeStep(const PieceCustom& entry) const {
    return hasPieceStep(entry) && entry.held() >= entry.cost.pieceCost;
}

void RLayerUHEquips::orderItems(PieceSelectedQualityEnum filter) {
    markFilter(filter);
    sortPieceData(filter);
}

void RLayerUHEquips::changeUserItem(int id) {
    RGame& game = *RGame::getInstance();
    const std::optional<int> worn = wornEquipId(game.getUser(), _selectedEquipType);
    // Nothing is sent when the item is already worn or the list has no such slot. The check also
    // guarantees that the index used with at() is in range.
    if (worn && *worn != id) {
        // Comes first because both calls below read the worn list from the user record.
        game.getUserMutable().getCurrentEquipMutable().at(_selectedEquipType) = id;
        showWornSet();
        sendUserEquips(game);
    }
}

void RLayerUHEquips::buyItem(const PieceCustom& entry) {
    if (entry.unlocked) {
        return;
    }
    // With enough pieces the tap leads to the piece offer; otherwise the item is offered for
    // purchase.
    if (equipStore().isEquipCanUpgrade(entry.id(), entry.held())) {
        upgradeItem(entry);
    } else {
        offerPurchase(entry, MultiLanguage::EDescriptionType_UnlockEquipByChart);
    }
}

void RLayerUHEquips::upgradeItem(const PieceCustom& entry) {
    if (hasPieceStep(entry)) {
        // The callback runs only after the player has answered, so it holds its own copy of the
        // entry and is bound to the tab's lifetime.
        present(offerEquipUnlock(entry, RGame::getInstance()->getUser()),
                engine::whileAlive(this, [this, entry] { sendUnlock(entry); }));
    }
}

void RLayerUHEquips::doUnlock(const PieceCustom& entry) {
    // The card gets the entry as it was before the unlock; pieceDataUpdate refreshes the list
    // afterwards.
    showComposeLayer(RLayerUHCompose::create(entry));
    readNotice(entry.equipType);
    pieceDataUpdate(entry.id());
}
