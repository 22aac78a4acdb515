/*
 * Parses JSON text into a rapidjson document while limiting how deeply it may nest. The reader
 * takes characters from JsonInStream and sends its events through DepthLimit, which forwards them
 * to the document. Failures come back as a message, not as an exception.
 */
#include "net/json/JsonParser.h"

#include <rapidjson/error/en.h>

namespace record::internal {
namespace {

/// The parser's view of a text, which reads as zero bytes past its end.
class JsonInStream {
public:
    using Ch = char;

    explicit JsonInStream(std::string_view text) : _text(text.data()), _size(text.size()) {}

    // The bounds check lets the text be a string_view without a closing zero byte; the parser sees
    // the zero as the end of input.
    char Peek() const { return _taken < _size ? _text[_taken] : '\0'; }
    char Take() { return _taken < _size ? _text[_taken++] : '\0'; }
    std::size_t Tell() const { return _taken; }

    // Parsing in place is never asked for, but the parser needs these to compile.
    char* PutBegin() { return nullptr; }
    void Put(char) {}
    std::size_t PutEnd(char*) { return 0; }

private:
    const char* _text;
    std::size_t _size;
    std::size_t _taken = 0;
};

/// Passes the parser's events on to a document, and stops the parser at too great a depth.
class DepthLimit {
public:
    using Size = rapidjson::SizeType;

    explicit DepthLimit(rapidjson::Document& document) : _document(document) {}

    bool Null() { return _document.Null(); }
    bool Bool(bool value) { return _document.Bool(value); }
    bool Int(int value) { return _document.Int(value); }
    bool Uint(unsigned value) { return _document.Uint(value); }
    bool Int64(std::int64_t value) { return _document.Int64(value); }
    bool Uint64(std::uint64_t value) { return _document.Uint64(value); }
    bool Double(double value) { return _document.Double(value); }
    bool RawNumber(const char* text, Size length, bool copy) { return _document.RawNumber(text, length, copy); }
    bool String(const char* text, Size length, bool copy) { return _document.String(text, length, copy); }
    bool Key(const char* text, Size length, bool copy) { return _document.Key(text, length, copy); }
    // The depth is checked first, so a refused object never reaches the document.
    bool StartObject() { return enter() && _document.StartObject(); }
    bool StartArray() { return enter() && _document.StartArray(); }
    bool EndObject(Size count) { return leave() && _document.EndObject(count); }
    bool EndArray(Size count) { return leave() && _document.EndArray(count); }

private:
    static constexpr int kMaxDepth = 128;

    // The 128th open level is accepted. The 129th returns false, which makes the reader stop.
    // Objects and arrays share the counter.
    bool enter() { return ++_depth <= kMaxDepth; }
    bool leave() { return --_depth >= 0; }

    rapidjson::Document& _document;
    int _depth = 0;
};

}  // namespace

std::optional<std::string_view> parseJsonRoot(std::string_view text, rapidjson::Document& document) {
    rapidjson::ParseResult result;
    auto parse = [&](rapidjson::Document& target) {
        JsonInStream stream(text);
        DepthLimit handler(target);
        // The flag stops the reader after the root value, so {"a":1} followed by other text still
        // parses.
        result = rapidjson::Reader().Parse<rapidjson::kParseStopWhenDoneFlag>(stream, handler);
        return !result.IsError();
    };
    // Populate lets the document collect the events and adopts the finished root only if the
    // lambda returns true.
    document.Populate(parse);
    // The reader reports termination when a handler returns false, which here means the depth
    // limit. It is tested first to give a clearer message than the library's.
    if (result.Code() == rapidjson::kParseErrorTermination) {
        return "The document is nested too deeply.";
    }
    if (result.IsError()) {
        return rapidjson::GetParseError_En(result.Code());
    }
    // A bare value such as 5 is valid JSON, yet it is refused here.
    if (!document.IsObject() && !document.IsArray()) {
        return "The document root must be an object or an array.";
    }
    return std::nullopt;
}

}  // namespace record::internal
