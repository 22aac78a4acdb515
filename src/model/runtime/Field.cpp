#include "model/runtime/Field.h"

#include <utility>

namespace record {

Field::Field(std::int16_t id, std::string name, std::vector<std::string> flags)
    : _id(id), _name(std::move(name)), _flags(std::move(flags)) {
    for (const std::string& flag : _flags) {
        _required = flag == "required";
        _transient = flag == "transient";
        if (_required || _transient) {
            break;
        }
    }
}

Field::Field(std::int16_t id, const char* name) : Field(id, name, {}) {}

}  // namespace record
