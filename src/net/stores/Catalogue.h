#pragma once

#include "net/stores/Store.h"

namespace store {

/// Null for an unknown id, also when an index lookup has left an empty record under it.
template <typename Record>
const Record* findFilled(const IdMap<Record>& map, int id) {
    const Record* record = find(map, id);
    return record != nullptr && record->hasId() ? record : nullptr;
}

}  // namespace store
