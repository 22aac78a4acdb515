#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace record {

/// How far the set-state and validation operations look: at the record's own flags, or into nested records too.
enum FieldSetDepth { SHALLOW = 0, DEEP = 1 };

/// Which fields a record hands to a visitor. Every value but ALL_FIELDS acts as SET_FIELDS.
enum FieldVisitSelection { ALL_FIELDS = 0, SET_FIELDS = 2 };

/// Describes one field of a record type.
class Field {
public:
    /// Of the flags "required" and "transient" only the one that comes first counts.
    Field(std::int16_t id, std::string name, std::vector<std::string> flags);
    Field(std::int16_t id, const char* name);

    std::int16_t id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::vector<std::string>& flags() const { return _flags; }
    bool isRequired() const { return _required; }
    bool isTransient() const { return _transient; }

private:
    std::int16_t _id;
    std::string _name;
    std::vector<std::string> _flags;
    bool _required = false;
    bool _transient = false;
};

}  // namespace record
