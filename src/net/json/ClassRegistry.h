#pragma once

#include "model/Records.h"
#include "net/json/ClassRegistryBase.h"

namespace handler {

/// The registry of every record type of the game.
class ClassRegistry : public record::ClassRegistryBase {
public:
    ClassRegistry();

    /// The instance that record JSON uses.
    static const ClassRegistry& shared();

    using ClassRegistryBase::getByIds;
    /// By the first of a chain of 16-bit type ids.
    const record::ClassRegistryEntry* getByIds(const std::vector<std::int16_t>& typeIds) const;

    /// Hands the visitor to the `_accept` of the record's own type.
    template <typename Visitor>
    void visitObject(const record::RecordBase& object, Visitor& visitor, record::FieldVisitSelection selection) const {
        withType(object._typeIds16Bit(),
                 [&]<typename Type>() { static_cast<const Type&>(object)._accept(visitor, selection); });
    }

private:
    /// Two types with one 16-bit id do not compile.
    template <typename Action>
    static void withType(const std::vector<std::int16_t>& typeIds, Action action) {
        if (typeIds.empty()) {
            return;
        }
#define TYPE_CASE(Type)                            \
    case model::Type::kTypeId16Bit:                \
        action.template operator()<model::Type>(); \
        break;
        switch (typeIds.front()) {
            MODEL_RECORD_TYPES(TYPE_CASE)
            default:
                break;
        }
#undef TYPE_CASE
    }
};

}  // namespace handler
