/*
 * Registers the types listed in MODEL_RECORD_TYPES and keeps one shared registry, built on first
 * use. Lookup by 16-bit ids goes through the type's full id.
 */
#include "net/json/ClassRegistry.h"

namespace handler {

ClassRegistry::ClassRegistry() {
#define ADD_TYPE(Type) add<model::Type>();
    MODEL_RECORD_TYPES(ADD_TYPE)
}

const ClassRegistry& ClassRegistry::shared() {
    static const ClassRegistry registry;
    return registry;
}

const record::ClassRegistryEntry* ClassRegistry::getByIds(const std::vector<std::int16_t>& typeIds) const {
    // Stays null when the list is empty or its first id is unknown.
    const record::ClassRegistryEntry* entry = nullptr;
    withType(typeIds, [&]<typename Type>() { entry = getById(Type::kTypeId); });
    return entry;
}

}  // namespace handler
