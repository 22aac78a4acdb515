#pragma once

#include <functional>
#include <map>

#include "model/runtime/RecordBase.h"

namespace record {

struct ClassRegistryEntry {
    std::vector<std::int64_t> typeIds;
    std::string typeName;
    /// Makes a record with no field set.
    std::unique_ptr<RecordBase> (*newInstance)();

    template <typename Type>
    static ClassRegistryEntry of() {
        return {Type::_type_ids(), Type::_type_name(), &Type::_newInstance};
    }
};

/// Record types by their identities. Every lookup yields null for a type that was not added.
class ClassRegistryBase {
public:
    virtual ~ClassRegistryBase() = default;

    template <typename Type>
    void add() {
        add(ClassRegistryEntry::of<Type>(), Type::_type_ids_16bit_base64_string());
    }

    /// By joined type tags, base type first. Unknown tags at the end are dropped, which finds the nearest known base.
    const ClassRegistryEntry* getByIds(std::string_view typeTags) const;
    const ClassRegistryEntry* getById(std::int64_t typeId) const;
    const ClassRegistryEntry* getByName(std::string_view typeName) const;

private:
    void add(const ClassRegistryEntry& entry, const std::string& typeTags);

    std::map<std::int64_t, ClassRegistryEntry> _byId;
    std::map<std::string, ClassRegistryEntry, std::less<>> _byName;
    std::map<std::string, ClassRegistryEntry, std::less<>> _byTags;
};

}  // namespace record
