#pragma once

#include <rapidjson/prettywriter.h>

#include "model/runtime/RecordBase.h"

namespace handler {
class ClassRegistry;
}

namespace record {
namespace internal {

/// Lets the pretty writer append to a string.
class JsonOutStream {
public:
    using Ch = char;

    explicit JsonOutStream(std::string& text) : _text(text) {}

    void Put(char character) { _text += character; }
    void Flush() {}

private:
    std::string& _text;
};

}  // namespace internal

/// The visitor that appends record JSON to a text.
class JsonWriterBase {
public:
    JsonWriterBase(std::string& text, const handler::ClassRegistry& registry);

    void beginRecord(const RecordBase& record);
    void endRecord();

    template <typename Value>
    void visit(const Value& value, const Field& field) {
        write(field.name());
        write(value);
    }

    void write(int value);
    void write(std::int64_t value);
    /// Six significant digits. JSON has no infinity or NaN, so those become 0.
    void write(float value);
    void write(bool value);
    /// Up to the first zero byte.
    void write(const std::string& value);
    void write(const RecordBase& record);

    template <typename Element>
    void write(const std::vector<Element>& list) {
        _writer.StartArray();
        for (const Element& element : list) {
            write(element);
        }
        _writer.EndArray();
    }

private:
    const handler::ClassRegistry& _registry;
    internal::JsonOutStream _stream;
    rapidjson::PrettyWriter<internal::JsonOutStream> _writer;
};

}  // namespace record
