/*
 * Defines the members of the Record template once for all record types, so that the headers need
 * no bodies. The static functions keep the data of a type in function-local statics, built on
 * first use, and the const members hand out the same objects through an instance. Work on field
 * values goes through the type's `_forEachField` and `_withField`, which pass a Field with two
 * member pointers, one to the value and one to its set flag.
 */
#include "model/Records.h"

#include "model/runtime/FieldMap.h"

namespace record {

template <typename Type>
std::unique_ptr<RecordBase> Record<Type>::_newInstance() {
    return std::make_unique<Type>();
}

template <typename Type>
const std::string& Record<Type>::_type_name() {
    // The list holds a single name, so its last entry is the type's own.
    return _type_names().back();
}

template <typename Type>
const std::vector<std::int64_t>& Record<Type>::_type_ids() {
    static const std::vector<std::int64_t> ids{Type::kTypeId};
    return ids;
}

template <typename Type>
const std::vector<std::int16_t>& Record<Type>::_type_ids_16bit() {
    static const std::vector<std::int16_t> ids{Type::kTypeId16Bit};
    return ids;
}

template <typename Type>
const std::string& Record<Type>::_type_id_16bit_base64() {
    return _type_ids_16bit_base64().back();
}

template <typename Type>
const std::vector<std::string>& Record<Type>::_type_ids_16bit_base64() {
    static constexpr auto kTag = typeTagOf(Type::kTypeId16Bit);
    // The length is passed along, so the tag needs no terminating zero.
    static const std::vector<std::string> tags{std::string(kTag.data(), kTag.size())};
    return tags;
}

template <typename Type>
const std::string& Record<Type>::_type_ids_16bit_base64_string() {
    return _type_id_16bit_base64();
}

template <typename Type>
const std::vector<std::string>& Record<Type>::_type_names() {
    static const std::vector<std::string> names{std::string(Type::kTypeName)};
    return names;
}

template <typename Type>
const std::vector<Field>& Record<Type>::_field_metadatas() {
    // Copies the fields in the order in which `_forEachField` visits them; later calls return the
    // same vector.
    static const std::vector<Field> fields = [] {
        std::vector<Field> list;
        Type::_forEachField([&](const Field& field, auto, auto) { list.push_back(field); });
        return list;
    }();
    return fields;
}

template <typename Type>
std::int64_t Record<Type>::_typeId() const {
    return Type::kTypeId;
}

template <typename Type>
std::int16_t Record<Type>::_typeId16Bit() const {
    return Type::kTypeId16Bit;
}

template <typename Type>
const std::string& Record<Type>::_typeId16BitBase64() const {
    return _type_id_16bit_base64();
}

template <typename Type>
const std::string& Record<Type>::_typeName() const {
    return _type_name();
}

template <typename Type>
const std::vector<std::int64_t>& Record<Type>::_typeIds() const {
    return _type_ids();
}

template <typename Type>
const std::vector<std::int16_t>& Record<Type>::_typeIds16Bit() const {
    return _type_ids_16bit();
}

template <typename Type>
const std::vector<std::string>& Record<Type>::_typeIds16BitBase64() const {
    return _type_ids_16bit_base64();
}

template <typename Type>
const std::string& Record<Type>::_typeIds16BitBase64String() const {
    return _type_ids_16bit_base64_string();
}

template <typename Type>
const std::vector<std::string>& Record<Type>::_typeNames() const {
    return _type_names();
}

template <typename Type>
const std::vector<Field>& Record<Type>::_fieldMetadatas() const {
    return _field_metadatas();
}

template <typename Type>
const Field* Record<Type>::_fieldById(std::int16_t id) const {
    const Field* found = nullptr;
    // Keeps the address of the Field passed in, which must therefore outlive the call. With an
    // unknown id the result stays null.
    Type::_withField(id, [&](const Field& field, auto, auto) { found = &field; });
    return found;
}

template <typename Type>
const Field* Record<Type>::_fieldByName(std::string_view name) const {
    // The name index is built on the first lookup and then shared by all records of this type.
    static const FieldMap fields = [] {
        make_map builder;
        Type::_forEachField([&](const Field& field, auto, auto) { builder(field.name(), field); });
        return builder.take();
    }();
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : found->second;
}

template <typename Type>
int Record<Type>::_numFieldsSet(FieldSetDepth depth, bool includeTransient) const {
    int count = 0;
    for (const Field& field : _field_metadatas()) {
        // A transient field counts only when the caller asks for it, however it is set.
        count += (includeTransient || !field.isTransient()) && _isFieldSet(field, depth) ? 1 : 0;
    }
    return count;
}

template <typename Type>
bool Record<Type>::_isFieldSet(const Field& field, FieldSetDepth depth) const {
    bool result = false;
    // Only the id of `field` is used to find the member; an id that this type lacks leaves the
    // result false.
    Type::_withField(field.id(), [&](const Field&, auto value, auto isSet) {
        result = isValueSet(self().*value, self().*isSet, depth);
    });
    return result;
}

template <typename Type>
RecordBase& Record<Type>::_setAllFieldsSet(bool state, FieldSetDepth depth) {
    Type::_forEachField(
        [&](const Field&, auto value, auto isSet) { changeSetState(self().*value, self().*isSet, state, depth); });
    return *this;
}

template <typename Type>
bool Record<Type>::_equals(const RecordBase& other) const {
    // The cast below is valid only because the type ids match, so no two record types may share an
    // id.
    if (other._typeId() != Type::kTypeId) {
        return false;
    }
    const auto& twin = static_cast<const Type&>(other);
    bool equal = true;
    Type::_forEachField([&](const Field&, auto value, auto isSet) {
        // The set flags count too: a field set to 0 differs from an unset one that holds 0. A
        // float field holding NaN makes a record unequal even to itself.
        equal = equal && self().*isSet == twin.*isSet && self().*value == twin.*value;
    });
    return equal;
}

template <typename Type>
std::unique_ptr<RecordBase> Record<Type>::_deepCopy() const {
    return std::make_unique<Type>(self());
}

template <typename Type>
bool Record<Type>::_validate(FieldSetDepth depth) const {
    bool valid = true;
    // Any other depth passes without looking at a field. With DEEP, unset fields are skipped, and
    // after the first failure the walk goes on without validating more.
    if (depth == DEEP) {
        Type::_forEachField([&](const Field&, auto value, auto isSet) {
            valid = valid && (!(self().*isSet) || validation::validateFieldDeep(self().*value));
        });
    }
    return valid;
}

// Explicit instantiation emits only members defined above this point, so new definitions belong
// before it. A record type absent from the list gets none of these bodies, and its use fails at
// link time.
#define INSTANTIATE_RECORD(Type) template class Record<model::Type>;
MODEL_RECORD_TYPES(INSTANTIATE_RECORD)

}  // namespace record
