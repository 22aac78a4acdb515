#pragma once

#include "model/ItemRecords.h"
#include "net/stores/GameFactorTable.h"
#include "net/stores/Store.h"

/// The prop catalogue with its play modifiers, and the player's stock.
class PropCache : public Store<PropCache> {
public:
    void setProps(const std::vector<model::Prop>& props);
    IdMap<model::Prop>* getProps() { return &_props; }
    /// Index lookup.
    model::Prop* getPropByID(int id) { return &_props[id]; }

    /// Replace the stock.
    void setUserProps(const std::vector<model::UserProp>& stock);
    void setUserProps(IdMap<model::UserProp> stock);
    IdMap<model::UserProp>* getUserProps() { return &_stock; }
    bool isUserPropInit() const { return _userPropInit; }
    /// Counts have no lower bound, but using up one of a prop that was never held changes nothing.
    void addUserPropByID(int id, int delta);

    void addPropGameFactor(int id, std::shared_ptr<GameFactor> factor) { _factors.add(id, std::move(factor)); }
    GameFactor* getPropGameFactor(int id) { return _factors.get(id); }
    void clearPropsFactors() { _factors.clear(); }

private:
    IdMap<model::Prop> _props;
    IdMap<model::UserProp> _stock;
    GameFactorTable _factors;
    bool _userPropInit = false;
};
