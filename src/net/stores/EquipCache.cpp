/*
 * Files each equipment both by id and by slot, and answers questions of ownership from the
 * player's user record, which it also changes in place.
 */
#include "net/stores/EquipCache.h"

#include "core/MsgManager.h"
#include "model/UserRecords.h"

void EquipCache::setAllEquips(const std::vector<model::Equip>& equips) {
    store::mergeById(_equips, equips);
    for (const model::Equip& equip : equips) {
        // The two tables hold separate copies, so a change made through getEquipById is not seen
        // through getEquipsByType.
        _equipsByType[equip.getType()][equip.getId()] = equip;
    }
}

bool EquipCache::isEquipCanUpgrade(int id, int pieces) {
    const int needed = getEquipById(id)->getUnlock();
    // The comparison is strict: with 10 needed, 10 pieces give false and 11 give true. A negative
    // number rules the unlock out.
    return needed >= 0 && needed < pieces;
}

const std::vector<int>& EquipCache::getUnlockEquipID() const {
    return _player.getUserEquipIds();
}

void EquipCache::setUnlockEquipID(std::vector<int> ids) {
    _player.setUserEquipIds(std::move(ids));
}

void EquipCache::addUserEquip(int id) {
    store::addOnce(_player.getUserEquipIdsMutable(), id);
}

IdMap<model::Equip> EquipCache::getEquipsUserHas() const {
    return store::copyListed(_equips, getUnlockEquipID());
}

IdMap<model::Equip> EquipCache::getEquipsUserNotHave() const {
    return store::copyUnlisted(_equips, getUnlockEquipID());
}

int EquipCache::adaptEquipType(int type) {
    switch (type) {
        case EquipType_Flower:
            return MsgManager::EMSG_EquipFlower;
        case EquipType_Skin:
            return MsgManager::EMSG_EquipSkin;
        case EquipType_Note:
            return MsgManager::EMSG_EquipNote;
        case EquipType_GameBack:
            return MsgManager::EMSG_EquipBackground;
        case EquipType_LightEffect:
            return MsgManager::EMSG_EquipLightingEffect;
        // EquipType_HitSound ends here as well, like values outside the enum.
        default:
            return MsgManager::EMSG_None;
    }
}
