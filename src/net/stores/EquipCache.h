#pragma once

#include "model/ItemRecords.h"
#include "model/RecordsFwd.h"
#include "net/stores/GameFactorTable.h"
#include "net/stores/Store.h"

/// The equipment catalogue with its play modifiers. What the player owns is kept in his user record.
class EquipCache : public Store<EquipCache> {
public:
    /// The slot of an equipment, which is also its index in the user's `currentEquip`.
    enum EquipType : int {
        EquipType_Flower = 0,
        EquipType_Skin = 1,
        EquipType_Note = 2,
        EquipType_GameBack = 3,
        EquipType_HitSound = 4,
        EquipType_LightEffect = 5,
    };

    explicit EquipCache(model::User& player) : _player(player) {}

    void setAllEquips(const std::vector<model::Equip>& equips);
    IdMap<model::Equip>* getEquipsAllInOneMap() { return &_equips; }
    /// By slot, then by id.
    IdMap<IdMap<model::Equip>>* getAllEquips() { return &_equipsByType; }
    IdMap<model::Equip>* getEquipsByType(EquipType type) { return &_equipsByType[type]; }
    /// Index lookup.
    model::Equip* getEquipById(int id) { return &_equips[id]; }
    /// Whether pieces unlock the equipment, and fewer than these do.
    bool isEquipCanUpgrade(int id, int pieces);

    const std::vector<int>& getUnlockEquipID() const;
    void setUnlockEquipID(std::vector<int> ids);
    /// Nothing changes when the player owns it already.
    void addUserEquip(int id);
    bool isUserEquip(int id) const { return store::contains(getUnlockEquipID(), id); }
    IdMap<model::Equip> getEquipsUserHas() const;
    IdMap<model::Equip> getEquipsUserNotHave() const;

    /// The MsgManager::EMSG notice that announces new equipment of a slot.
    static int adaptEquipType(int type);

    void addEquipGameFactor(int id, std::shared_ptr<GameFactor> factor) { _factors.add(id, std::move(factor)); }
    GameFactor* getEquipGameFactor(int id) { return _factors.get(id); }
    void clearEquipGameFactors() { _factors.clear(); }

private:
    model::User& _player;
    IdMap<model::Equip> _equips;
    IdMap<IdMap<model::Equip>> _equipsByType;
    GameFactorTable _factors;
};
