#pragma once

#include <utility>

#include "model/runtime/Identity.h"
#include "model/runtime/Validation.h"

namespace record {

template <typename Value>
bool isValueSet(const Value& value, bool flag, FieldSetDepth depth) {
    return flag && (depth == SHALLOW || validation::validateFieldDeep(value));
}

/// Clearing resets a plain value or a list; a nested record changes only at DEEP.
template <typename Value>
void changeSetState(Value& value, bool& flag, bool state, FieldSetDepth depth) {
    if constexpr (validation::IsRecord<Value>) {
        if (depth == DEEP) {
            value._setAllFieldsSet(state, DEEP);
        }
    } else if (!state) {
        value = Value{};
    } else if (depth == DEEP) {
        validation::setFieldSetDeep(value);
    }
    flag = state;
}

}  // namespace record

/// Declares a record class from a macro that lists its fields as FIELD(type, name, accessor stem). A record is a
/// plain value with an is-set flag beside every field. With the fields `id` and `name`, Album gets
///
///     Album()                   nothing set         Album(id, name)       everything set
///     getName()                 const reference     getNameMutable()      reference; marks the field set
///     setName(value)            chains              unsetName()           chains; resets the value
///     hasName()                                     _isNameSet(depth), _setNameSet(state, depth)
///     _field_name_metadata()    its descriptor      ==, != and all of record::Record
///
/// Unsetting a nested record clears its flag and keeps its values, and == compares those too.
/// A new type must also be listed in model/RecordsFwd.h.
#define RECORD(Type, FIELDS)                                                                                  \
    class Type final : public record::Record<Type> {                                                          \
        using Self = Type;                                                                                    \
                                                                                                              \
    public:                                                                                                   \
        static constexpr std::string_view kTypeName = "model." #Type;                                         \
        static constexpr std::int64_t kTypeId = record::longIdOf(kTypeName);                                  \
        static constexpr std::int16_t kTypeId16Bit = record::shortIdOf(kTypeName);                            \
                                                                                                              \
        Type() = default;                                                                                     \
        Type(RECORD_WITHOUT_FIRST_COMMA(FIELDS(RECORD_PARAMETER))) { FIELDS(RECORD_TAKE_PARAMETER) }          \
        bool operator==(const Type& other) const { return _equals(other); }                                   \
        FIELDS(RECORD_ACCESSORS)                                                                              \
                                                                                                              \
        /* Calls action(descriptor, pointer to value, pointer to flag) for every field, in order. */          \
        template <typename Action>                                                                            \
        static void _forEachField(Action&& action) {                                                          \
            FIELDS(RECORD_CALL)                                                                               \
        }                                                                                                     \
        /* Calls the same action for the field with the id, if any. Two fields with one id do not compile. */ \
        template <typename Action>                                                                            \
        static void _withField(std::int16_t fieldId, Action&& action) {                                       \
            switch (fieldId) {                                                                                \
                FIELDS(RECORD_CASE)                                                                           \
                default:                                                                                      \
                    break;                                                                                    \
            }                                                                                                 \
        }                                                                                                     \
                                                                                                              \
    private:                                                                                                  \
        FIELDS(RECORD_VALUE)                                                                                  \
        FIELDS(RECORD_FLAG)                                                                                   \
    }

#define RECORD_ACCESSORS(Value, name, Stem)                                    \
    static constexpr std::int16_t k##Stem##FieldId = record::shortIdOf(#name); \
    const Value& get##Stem() const {                                           \
        return _##name;                                                        \
    }                                                                          \
    Value& get##Stem##Mutable() {                                              \
        _##name##IsSet = true;                                                 \
        return _##name;                                                        \
    }                                                                          \
    Self& set##Stem(Value value) {                                             \
        get##Stem##Mutable() = std::move(value);                               \
        return *this;                                                          \
    }                                                                          \
    bool has##Stem() const {                                                   \
        return _##name##IsSet;                                                 \
    }                                                                          \
    Self& unset##Stem() {                                                      \
        return _set##Stem##Set(false, record::SHALLOW);                        \
    }                                                                          \
    Self& _set##Stem##Set(bool state, record::FieldSetDepth depth) {           \
        record::changeSetState(_##name, _##name##IsSet, state, depth);         \
        return *this;                                                          \
    }                                                                          \
    bool _is##Stem##Set(record::FieldSetDepth depth) const {                   \
        return record::isValueSet(_##name, _##name##IsSet, depth);             \
    }                                                                          \
    static const record::Field& _field_##name##_metadata() {                   \
        static const record::Field field(k##Stem##FieldId, #name);             \
        return field;                                                          \
    }
#define RECORD_PARAMETER(Value, name, Stem) , Value name
#define RECORD_TAKE_PARAMETER(Value, name, Stem) set##Stem(std::move(name));
#define RECORD_CALL(Value, name, Stem) action(_field_##name##_metadata(), &Self::_##name, &Self::_##name##IsSet);
#define RECORD_CASE(Value, name, Stem) \
    case k##Stem##FieldId:             \
        RECORD_CALL(Value, name, Stem) break;
#define RECORD_VALUE(Value, name, Stem) Value _##name{};
#define RECORD_FLAG(Value, name, Stem) bool _##name##IsSet = false;
#define RECORD_WITHOUT_FIRST_COMMA(...) RECORD_DROP_FIRST(__VA_ARGS__)
#define RECORD_DROP_FIRST(first, ...) __VA_ARGS__
