#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// Thrown by the `require...` operations of Json.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked view of one value of a JsonDocument, which must outlive it. Nothing here asserts: a member or element
/// that is not there is an absent value, and reading an absent value or one of another kind yields the fallback.
class Json {
public:
    class Iterator;

    /// An absent value.
    Json() = default;

    bool exists() const { return _value != nullptr; }
    bool isNull() const;
    bool isBool() const;
    /// A number written without fraction or exponent that fits an int.
    bool isInt() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    Json operator[](std::string_view name) const;
    Json at(std::size_t index) const;
    bool has(std::string_view name) const { return (*this)[name].exists(); }

    /// The number of elements of an array, else 0.
    std::size_t size() const;
    /// The elements of an array; anything else has none.
    Iterator begin() const;
    Iterator end() const;
    /// The members of an object in their written order; anything else has none.
    std::vector<std::pair<std::string_view, Json>> members() const;

    bool asBool(bool fallback = false) const;
    /// Any number reads as any numeric type: fractions are cut off and values beyond the type's range are clamped.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// Points into the document.
    std::string_view asStringView(std::string_view fallback = {}) const;

    /// Members that must be there, with the right kind. Each throws a JsonError that names the member otherwise.
    bool requireBool(std::string_view name) const;
    int requireInt(std::string_view name) const;
    float requireFloat(std::string_view name) const;
    double requireDouble(std::string_view name) const;
    std::string requireString(std::string_view name) const;
    Json requireArray(std::string_view name, std::size_t minimumSize = 0) const;
    Json requireObject(std::string_view name) const;

private:
    friend class JsonDocument;
    explicit Json(const void* value) : _value(value) {}

    const void* _value = nullptr;
};

class Json::Iterator {
public:
    Iterator(Json array, std::size_t index) : _array(array), _index(index) {}

    Json operator*() const { return _array.at(_index); }
    Iterator& operator++() {
        ++_index;
        return *this;
    }
    bool operator==(const Iterator& other) const { return _index == other._index; }

private:
    Json _array;
    std::size_t _index;
};

/// Owns parsed JSON text. Any depth of nesting is parsed without recursion; a byte order mark is skipped.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    bool isValid() const;
    /// What is wrong with the text and where; empty when it is valid.
    std::string error() const;

    /// Absent when the text is not valid.
    Json root() const&;
    Json root() const&& = delete;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

/// The text as the content of a JSON string: escaped, without the quotes around it.
std::string escapeJson(std::string_view text);

}  // namespace base
