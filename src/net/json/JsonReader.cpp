/*
 * Turns JSON text into records, lists and plain values. RecordUtil::fromJSON parses the text, then
 * calls the read overload for the target type; lists and records call read again for their
 * elements and fields. A value of the wrong kind throws, and numbers out of range are adjusted
 * instead.
 */
#include "net/json/JsonReader.h"

#include <algorithm>
#include <limits>

#include "model/Records.h"
#include "net/json/JsonParser.h"
#include "net/json/RecordUtil.h"

namespace record {

const char* get_rapidjson_type_name(rapidjson::Type type) {
    switch (type) {
        case rapidjson::kNullType:
            return "rapidjson::kNullType";
        case rapidjson::kFalseType:
            return "rapidjson::kFalseType";
        case rapidjson::kTrueType:
            return "rapidjson::kTrueType";
        case rapidjson::kObjectType:
            return "rapidjson::kObjectType";
        case rapidjson::kArrayType:
            return "rapidjson::kArrayType";
        case rapidjson::kStringType:
            return "rapidjson::kStringType";
        case rapidjson::kNumberType:
            return "rapidjson::kNumberType";
    }
    return "rapidjson::type_unknown";
}

const rapidjson::Value& JsonReader::readDocumentRoot() {
    if (const auto error = internal::parseJsonRoot(_text, _document)) {
        // The parser's message is copied into the exception, so a caller sees one exception type
        // for syntax errors, excess depth and a wrong root.
        throw StreamCorruptedException(
            std::string("JsonReader::readDocumentRoot(): Could not parse json, reason: ").append(*error));
    }
    return _document;
}

// Integers take the first branch and wrap: 4294967297 read as an int gives 1. Doubles are cut
// toward zero and clamped: 2.9 gives 2, -2.9 gives -2, and 3e9 as an int gives 2147483647.
template <typename Integer>
Integer JsonReader::readFixedPointNumber(const rapidjson::Value& value) {
    using Limits = std::numeric_limits<Integer>;
    if (value.IsInt64()) {
        return static_cast<Integer>(value.GetInt64());
    }
    if (!value.IsNumber()) {
        throwUnexpected("fixed_point_number", value);
    }
    // A number that is neither an int64 nor a double is an unsigned integer above the int64 range,
    // and it reads as 0.
    const double number = value.IsDouble() ? value.GetDouble() : 0;
    // The comparison includes equality because the int64 maximum rounds up to 2^63 as a double,
    // and casting that back would overflow.
    if (number >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return number > static_cast<double>(Limits::min()) ? static_cast<Integer>(number) : Limits::min();
}

float JsonReader::readFloatingPointNumber(const rapidjson::Value& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value.IsInt64()) {
        return static_cast<float>(value.GetInt64());
    }
    if (!value.IsNumber()) {
        throwUnexpected("floating_point_number", value);
    }
    // Clamping comes before the cast, since a double beyond the float range has no defined float
    // value. So 1e300 becomes the largest float.
    return value.IsDouble() ? static_cast<float>(std::clamp(value.GetDouble(), -kLargest, kLargest)) : 0;
}

void JsonReader::read(int& target, const rapidjson::Value& value) const {
    target = readFixedPointNumber<int>(value);
}

void JsonReader::read(std::int64_t& target, const rapidjson::Value& value) const {
    target = readFixedPointNumber<std::int64_t>(value);
}

void JsonReader::read(float& target, const rapidjson::Value& value) const {
    target = readFloatingPointNumber(value);
}

// Numbers are not accepted as flags: 0 and 1 throw, and so does null.
void JsonReader::read(bool& target, const rapidjson::Value& value) const {
    if (!value.IsBool()) {
        throwUnexpected("bool", value);
    }
    target = value.GetBool();
}

void JsonReader::read(std::string& target, const rapidjson::Value& value) const {
    if (value.IsString()) {
        target = value.GetString();
    } else if (!value.IsNull()) {
        throwUnexpected("string", value);
    }
}

void JsonReader::throwUnexpected(std::string_view expected, const rapidjson::Value& found) {
    throw UnexpectedTypeException("Unexpected type! -> Expected type " + std::string(expected) + " but got type " +
                                  get_rapidjson_type_name(found.GetType()));
}

}  // namespace record

template <typename Value>
Value RecordUtil::fromJSON(std::string_view text) {
    record::JsonReader reader(text);
    // Starts out default-constructed, so fields that the text does not mention keep their
    // defaults.
    Value result;
    reader.read(result, reader.readDocumentRoot());
    return result;
}

#define INSTANTIATE_FROM_JSON(Type)                              \
    template model::Type RecordUtil::fromJSON(std::string_view); \
    template std::vector<model::Type> RecordUtil::fromJSON(std::string_view);
// The template's body is visible only in this file, so each type that callers read must be
// instantiated here.
MODEL_RECORD_TYPES(INSTANTIATE_FROM_JSON)
template std::vector<int> RecordUtil::fromJSON(std::string_view);
