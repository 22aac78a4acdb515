/*
 * Wraps RapidJSON so that its types stay out of the header. A JsonDocument owns the parsed tree,
 * and a Json is an untyped pointer into it, or null for an absent value. The `as...` readers test
 * the kind before they call RapidJSON's getters, which assert on a wrong one. The `require...`
 * operations share one check that throws, then use the same readers.
 */
#include "base/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace base {
namespace {

const rapidjson::Value& valueOf(const void* value) {
    // A default value is a JSON null, so an absent Json fails the other kind tests without a null
    // check in each; `isNull` has to ask `exists` as well.
    static const rapidjson::Value absent;
    return value != nullptr ? *static_cast<const rapidjson::Value*>(value) : absent;
}

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

template <typename Number>
Number clampedTo(double value) {
    using Limits = std::numeric_limits<Number>;
    // The limits are tested first because casting a double that is out of range is undefined. The
    // int64 maximum becomes 2^63 as a double, which no longer fits, hence `>=`. As int, 3e9 gives
    // 2147483647 and -2.7 gives -2.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::lowest()) ? Limits::lowest() : static_cast<Number>(value);
}

Json required(Json object, std::string_view name, bool (Json::*hasKind)() const, const char* kind) {
    // On anything but an object the lookup is absent, so it throws like a missing member.
    const Json member = object[name];
    if (!(member.*hasKind)()) {
        throw JsonError('"' + std::string(name) + "\" must be " + kind);
    }
    return member;
}

}  // namespace

bool Json::isNull() const {
    return exists() && valueOf(_value).IsNull();
}

bool Json::isBool() const {
    return valueOf(_value).IsBool();
}

bool Json::isInt() const {
    return valueOf(_value).IsInt();
}

bool Json::isNumber() const {
    return valueOf(_value).IsNumber();
}

bool Json::isString() const {
    return valueOf(_value).IsString();
}

bool Json::isArray() const {
    return valueOf(_value).IsArray();
}

bool Json::isObject() const {
    return valueOf(_value).IsObject();
}

Json Json::operator[](std::string_view name) const {
    if (isObject()) {
        for (const auto& member : valueOf(_value).GetObject()) {
            // The members are searched in order, so the first of duplicate names wins, while
            // `members` lists them all.
            if (textOf(member.name) == name) {
                return Json(&member.value);
            }
        }
    }
    return {};
}

Json Json::at(std::size_t index) const {
    return index < size() ? Json(valueOf(_value).Begin() + index) : Json();
}

std::size_t Json::size() const {
    return isArray() ? valueOf(_value).Size() : 0;
}

Json::Iterator Json::begin() const {
    return {*this, 0};
}

Json::Iterator Json::end() const {
    return {*this, size()};
}

std::vector<std::pair<std::string_view, Json>> Json::members() const {
    std::vector<std::pair<std::string_view, Json>> all;
    if (isObject()) {
        for (const auto& member : valueOf(_value).GetObject()) {
            all.emplace_back(textOf(member.name), Json(&member.value));
        }
    }
    return all;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? valueOf(_value).GetBool() : fallback;
}

int Json::asInt(int fallback) const {
    // A double holds any int exactly, so the fallback comes through the conversion unchanged.
    return clampedTo<int>(asDouble(fallback));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    // Read directly, as doubles skip integers above 2^53: 9007199254740993 would become
    // 9007199254740992.
    if (valueOf(_value).IsInt64()) {
        return valueOf(_value).GetInt64();
    }
    return isNumber() ? clampedTo<std::int64_t>(asDouble()) : fallback;
}

float Json::asFloat(float fallback) const {
    return isNumber() ? clampedTo<float>(asDouble()) : fallback;
}

double Json::asDouble(double fallback) const {
    return isNumber() ? valueOf(_value).GetDouble() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(asStringView(fallback));
}

std::string_view Json::asStringView(std::string_view fallback) const {
    return isString() ? textOf(valueOf(_value)) : fallback;
}

bool Json::requireBool(std::string_view name) const {
    return required(*this, name, &Json::isBool, "true or false").asBool();
}

int Json::requireInt(std::string_view name) const {
    // Any number will do, so 2.5 reads as 2 where `isInt` would refuse it.
    return required(*this, name, &Json::isNumber, "a number").asInt();
}

float Json::requireFloat(std::string_view name) const {
    return required(*this, name, &Json::isNumber, "a number").asFloat();
}

double Json::requireDouble(std::string_view name) const {
    return required(*this, name, &Json::isNumber, "a number").asDouble();
}

std::string Json::requireString(std::string_view name) const {
    return required(*this, name, &Json::isString, "a text").asString();
}

Json Json::requireArray(std::string_view name, std::size_t minimumSize) const {
    const Json array = required(*this, name, &Json::isArray, "an array");
    if (array.size() < minimumSize) {
        throw JsonError('"' + std::string(name) + "\" needs " + std::to_string(minimumSize) + " elements");
    }
    return array;
}

Json Json::requireObject(std::string_view name) const {
    return required(*this, name, &Json::isObject, "an object");
}

struct JsonDocument::Tree {
    rapidjson::Document document;
};

JsonDocument::JsonDocument(std::string_view text) : _tree(std::make_unique<Tree>()) {
    // The iterative parser keeps its nesting on the heap, not on the call stack. An empty view may
    // hold a null pointer, so a literal takes its place; empty text is a parse error.
    _tree->document.Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
}

// Defaulted here, where Tree is complete. A move hands over the tree at its old address, so views
// into it stay good, but the source has no tree left and may only be assigned to or destroyed.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

bool JsonDocument::isValid() const {
    return !_tree->document.HasParseError();
}

std::string JsonDocument::error() const {
    if (isValid()) {
        return {};
    }
    return "byte " + std::to_string(_tree->document.GetErrorOffset()) + ": " +
           rapidjson::GetParseError_En(_tree->document.GetParseError());
}

Json JsonDocument::root() const& {
    // `valueOf` casts the untyped pointer back to a Value, so the document must become its base
    // class before the type is lost.
    return isValid() ? Json(static_cast<const rapidjson::Value*>(&_tree->document)) : Json();
}

std::string escapeJson(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    rapidjson::StringBuffer quoted;
    rapidjson::Writer<rapidjson::StringBuffer> writer(quoted);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    // Cuts off the writer's quotes: a"b is written as 6 characters, of which the middle 4 come
    // back.
    return {quoted.GetString() + 1, quoted.GetSize() - 2};
}

}  // namespace base
