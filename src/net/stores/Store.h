#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

/// Records by id, in ascending order. A pointer to an entry stays valid until that entry is removed.
template <typename Value>
using IdMap = std::map<int, Value>;

/// The base of the stores, which are pure data: they reach neither the server, the disk nor the screen.
///
/// Getters of whole containers point at the live container, and queries return copies. An id that is not stored is
/// answered in one of two ways, which each getter states: with null, or by an "index lookup", which stores an empty
/// record under the id and yields that. Catalogue setters merge by id unless they say otherwise.
template <typename Derived>
class Store {
public:
    template <typename... Arguments>
    static std::shared_ptr<Derived> create(Arguments&&... arguments) {
        return std::make_shared<Derived>(std::forward<Arguments>(arguments)...);
    }

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    virtual ~Store() = default;
};

namespace store {

template <typename Record>
void mergeById(IdMap<Record>& map, const std::vector<Record>& records) {
    for (const Record& record : records) {
        map[record.getId()] = record;
    }
}

/// A pointer to the entry, or null.
template <typename Map>
auto* find(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <typename Record, typename Predicate>
IdMap<Record> copyIf(const IdMap<Record>& map, Predicate keep) {
    IdMap<Record> kept;
    for (const auto& entry : map) {
        if (keep(entry.second)) {
            kept.insert(kept.end(), entry);
        }
    }
    return kept;
}

template <typename Record>
IdMap<Record> copyListed(const IdMap<Record>& map, const std::vector<int>& ids) {
    IdMap<Record> kept;
    for (const int id : ids) {
        if (const Record* record = find(map, id)) {
            kept.emplace(id, *record);
        }
    }
    return kept;
}

template <typename Record>
IdMap<Record> copyUnlisted(IdMap<Record> map, const std::vector<int>& ids) {
    for (const int id : ids) {
        map.erase(id);
    }
    return map;
}

bool contains(const std::vector<int>& ids, int id);
/// Appends the id unless it is listed already.
void addOnce(std::vector<int>& ids, int id);

}  // namespace store
