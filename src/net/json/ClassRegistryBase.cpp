/*
 * Stores each record type's entry under its id, its joined tags and its name, and looks it up by
 * one of them.
 */
#include "net/json/ClassRegistryBase.h"

#include "model/runtime/Identity.h"

namespace record {
namespace {

template <typename Index, typename Key>
const ClassRegistryEntry* find(const Index& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
}

}  // namespace

void ClassRegistryBase::add(const ClassRegistryEntry& entry, const std::string& typeTags) {
    // The last id is the key, so typeIds must not be empty. Adding a type again replaces its
    // entry.
    _byId.insert_or_assign(entry.typeIds.back(), entry);
    _byTags.insert_or_assign(typeTags, entry);
    _byName.insert_or_assign(entry.typeName, entry);
}

const ClassRegistryEntry* ClassRegistryBase::getByIds(std::string_view typeTags) const {
    // For tags A, B, C this tries ABC, then AB, then A, and returns the first match.
    for (; typeTags.size() >= kTypeTagLength; typeTags.remove_suffix(kTypeTagLength)) {
        if (const ClassRegistryEntry* entry = find(_byTags, typeTags)) {
            return entry;
        }
    }
    return nullptr;
}

const ClassRegistryEntry* ClassRegistryBase::getById(std::int64_t typeId) const {
    return find(_byId, typeId);
}

const ClassRegistryEntry* ClassRegistryBase::getByName(std::string_view typeName) const {
    return find(_byName, typeName);
}

}  // namespace record
