#pragma once

#include "net/stores/Store.h"

struct GameFactor;

/// Play modifiers by the id of their item. The first entry for an id stays, and asking for an id makes an empty
/// entry: a modifier that was asked for before it was added stays absent until the table is cleared.
class GameFactorTable {
public:
    void add(int id, std::shared_ptr<GameFactor> factor) {
        if (factor) {
            _factors.try_emplace(id, std::move(factor));
        }
    }
    /// Null when the item has no modifier.
    GameFactor* get(int id) { return _factors[id].get(); }
    void clear() { _factors.clear(); }

private:
    IdMap<std::shared_ptr<GameFactor>> _factors;
};
