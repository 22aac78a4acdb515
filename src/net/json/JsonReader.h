#pragma once

#include <rapidjson/document.h>

#include "model/runtime/Validation.h"
#include "net/json/MissingFields.h"

namespace record {

const char* get_rapidjson_type_name(rapidjson::Type type);

/// Fills records from one JSON text, which must outlive it. It throws the exceptions of RecordExceptions.h, and what
/// was read before a throw stays in the target.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : _text(text) {}

    /// Parses an object or an array, and ignores whatever follows it.
    const rapidjson::Value& readDocumentRoot();

    /// Fractions are cut off and clamped. Integers wrap around, and those above the int64 range read as 0.
    void read(int& target, const rapidjson::Value& value) const;
    void read(std::int64_t& target, const rapidjson::Value& value) const;
    void read(float& target, const rapidjson::Value& value) const;
    void read(bool& target, const rapidjson::Value& value) const;

    /// Null leaves a text, a list or a record as it is.
    void read(std::string& target, const rapidjson::Value& value) const;

    template <typename Element>
    void read(std::vector<Element>& target, const rapidjson::Value& value) const {
        if (value.IsArray()) {
            target.resize(value.Size());
            for (rapidjson::SizeType index = 0; index < value.Size(); ++index) {
                read(target[index], value[index]);
            }
        } else if (!value.IsNull()) {
            throwUnexpected("array", value);
        }
    }

    template <validation::IsRecord Type>
    void read(Type& target, const rapidjson::Value& value) const {
        if (value.IsObject()) {
            readFields(target, value);
        } else if (!value.IsNull()) {
            throwUnexpected(Type::kTypeName, value);
        }
        missingfields::ensureNoMissingFields(target);
    }

private:
    template <typename Type>
    void readFields(Type& target, const rapidjson::Value& object) const {
        for (const auto& [name, value] : object.GetObject()) {
            if (const Field* field = target._fieldByName({name.GetString(), name.GetStringLength()})) {
                target._readField(field->id(), value, *this);
            }
        }
    }

    template <typename Integer>
    static Integer readFixedPointNumber(const rapidjson::Value& value);
    static float readFloatingPointNumber(const rapidjson::Value& value);
    [[noreturn]] static void throwUnexpected(std::string_view expected, const rapidjson::Value& found);

    std::string_view _text;
    rapidjson::Document _document;
};

}  // namespace record
