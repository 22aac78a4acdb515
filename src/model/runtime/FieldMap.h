#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>

#include "model/runtime/Field.h"

namespace record {

/// The keys view the names inside the descriptors.
using FieldMap = std::unordered_map<std::string_view, const Field*>;

/// Builds a record type's map from field name to descriptor: `make_map()(name, field)(name, field).take()`.
class make_map {
public:
    make_map& operator()(std::string_view name, const Field& field) {
        _fields.insert_or_assign(name, &field);
        return *this;
    }
    FieldMap take() { return std::move(_fields); }

private:
    FieldMap _fields;
};

}  // namespace record
