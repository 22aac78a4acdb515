#pragma once

#include <memory>
#include <string_view>

#include "model/runtime/Field.h"

namespace record {

/// What can be asked of any record without knowing its type. No record derives from another, so every list of the
/// "type chain" has one element. Whatever is returned by reference lives until the program ends.
class RecordBase {
public:
    virtual std::int64_t _typeId() const = 0;
    virtual std::int16_t _typeId16Bit() const = 0;
    virtual const std::string& _typeId16BitBase64() const = 0;
    virtual const std::string& _typeName() const = 0;
    virtual const std::vector<std::int64_t>& _typeIds() const = 0;
    virtual const std::vector<std::int16_t>& _typeIds16Bit() const = 0;
    virtual const std::vector<std::string>& _typeIds16BitBase64() const = 0;
    virtual const std::string& _typeIds16BitBase64String() const = 0;
    virtual const std::vector<std::string>& _typeNames() const = 0;

    virtual const std::vector<Field>& _fieldMetadatas() const = 0;
    /// Null when the record has no such field.
    virtual const Field* _fieldById(std::int16_t id) const = 0;
    /// Case-sensitive; null when the record has no such field.
    virtual const Field* _fieldByName(std::string_view name) const = 0;

    virtual int _numFieldsSet(FieldSetDepth depth, bool includeTransient) const = 0;
    /// Goes by the descriptor's id alone, so the descriptor may belong to another record type.
    virtual bool _isFieldSet(const Field& field, FieldSetDepth depth) const = 0;
    virtual RecordBase& _setAllFieldsSet(bool state, FieldSetDepth depth) = 0;

    virtual bool _equals(const RecordBase& other) const = 0;
    virtual std::unique_ptr<RecordBase> _deepCopy() const = 0;
    virtual bool _validate(FieldSetDepth depth) const = 0;

    virtual ~RecordBase() = default;

protected:
    RecordBase() = default;
    RecordBase(const RecordBase&) = default;
    RecordBase& operator=(const RecordBase&) = default;
};

/// Implements RecordBase once for every type declared with RECORD. The bodies are compiled once, in
/// model/Records.cpp.
template <typename Type>
class Record : public RecordBase {
public:
    static std::unique_ptr<RecordBase> _newInstance();
    static const std::string& _type_name();
    static const std::vector<std::int64_t>& _type_ids();
    static const std::vector<std::int16_t>& _type_ids_16bit();
    static const std::string& _type_id_16bit_base64();
    static const std::vector<std::string>& _type_ids_16bit_base64();
    static const std::string& _type_ids_16bit_base64_string();
    static const std::vector<std::string>& _type_names();
    static const std::vector<Field>& _field_metadatas();

    std::int64_t _typeId() const final;
    std::int16_t _typeId16Bit() const final;
    const std::string& _typeId16BitBase64() const final;
    const std::string& _typeName() const final;
    const std::vector<std::int64_t>& _typeIds() const final;
    const std::vector<std::int16_t>& _typeIds16Bit() const final;
    const std::vector<std::string>& _typeIds16BitBase64() const final;
    const std::string& _typeIds16BitBase64String() const final;
    const std::vector<std::string>& _typeNames() const final;
    const std::vector<Field>& _fieldMetadatas() const final;
    const Field* _fieldById(std::int16_t id) const final;
    const Field* _fieldByName(std::string_view name) const final;
    int _numFieldsSet(FieldSetDepth depth, bool includeTransient) const final;
    bool _isFieldSet(const Field& field, FieldSetDepth depth) const final;
    RecordBase& _setAllFieldsSet(bool state, FieldSetDepth depth) final;
    bool _equals(const RecordBase& other) const final;
    std::unique_ptr<RecordBase> _deepCopy() const final;
    bool _validate(FieldSetDepth depth) const final;

    /// Calls `visitor.beginRecord(record)`, `visitor.visit(value, field)` for the selected fields in order, and
    /// `visitor.endRecord()`.
    template <typename Visitor>
    void _accept(Visitor& visitor, FieldVisitSelection selection) const {
        visitor.beginRecord(self());
        Type::_forEachField([&](const Field& field, auto value, auto isSet) {
            if (selection == ALL_FIELDS || self().*isSet) {
                visitor.visit(self().*value, field);
            }
        });
        visitor.endRecord();
    }

    /// Marks the field set and calls `reader.read(value, source)`. An unknown id is passed over.
    template <typename Source, typename Reader>
    void _readField(std::int16_t id, const Source& source, Reader& reader) {
        Type::_withField(id, [&](const Field&, auto value, auto isSet) {
            self().*isSet = true;
            reader.read(self().*value, source);
        });
    }

private:
    const Type& self() const { return static_cast<const Type&>(*this); }
    Type& self() { return static_cast<Type&>(*this); }
};

}  // namespace record
