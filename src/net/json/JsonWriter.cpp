/*
 * Writes records, lists and plain values as JSON indented with tabs. RecordUtil::toJSON starts a
 * writer on an empty string, and the registry finds a record's own type, so that its fields are
 * visited.
 */
#include "net/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "net/json/ClassRegistry.h"
#include "net/json/MissingFields.h"
#include "net/json/RecordUtil.h"

namespace record {

JsonWriterBase::JsonWriterBase(std::string& text, const handler::ClassRegistry& registry)
    : _registry(registry), _stream(text), _writer(_stream) {
    _writer.SetIndent('\t', 1);
}

void JsonWriterBase::beginRecord(const RecordBase& record) {
    // Checked before the brace is written, so an incomplete record throws without opening an
    // object.
    missingfields::ensureNoMissingFields(record);
    _writer.StartObject();
}

void JsonWriterBase::endRecord() {
    _writer.EndObject();
}

void JsonWriterBase::write(int value) {
    _writer.Int(value);
}

void JsonWriterBase::write(std::int64_t value) {
    _writer.Int64(value);
}

void JsonWriterBase::write(float value) {
    // This is what "%g" prints in the C locale, whichever locale the process has.
    constexpr int kSignificantDigits = 6;
    // The number formatter would print "inf" or "nan", which is not JSON.
    const double finite = std::isfinite(value) ? value : 0.0;
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), finite, std::chars_format::general,
                                    kSignificantDigits)
                          .ptr;
    // Written raw to keep these digits: 0.1f gives 0.1, and 1234567 gives 1.23457e+06.
    _writer.RawValue(digits.data(), static_cast<std::size_t>(end - digits.data()), rapidjson::kNumberType);
}

void JsonWriterBase::write(bool value) {
    _writer.Bool(value);
}

void JsonWriterBase::write(const std::string& value) {
    _writer.String(value.c_str());
}

void JsonWriterBase::write(const RecordBase& record) {
    // Only set fields are selected. A record whose type is not registered writes nothing.
    _registry.visitObject(record, *this, SET_FIELDS);
}

}  // namespace record

template <typename Value>
std::string RecordUtil::toJSON(const Value& value) {
    std::string text;
    record::JsonWriterBase(text, handler::ClassRegistry::shared()).write(value);
    return text;
}

#define INSTANTIATE_TO_JSON(Type)                                \
    template std::string RecordUtil::toJSON(const model::Type&); \
    template std::string RecordUtil::toJSON(const std::vector<model::Type>&);
// Callers in other files link against these instantiations, so a new type needs one.
MODEL_RECORD_TYPES(INSTANTIATE_TO_JSON)
template std::string RecordUtil::toJSON(const std::vector<int>&);
