#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/json/RecordExceptions.h"

/// Records to and from JSON text. `Value` is any record, a std::vector of any record, or std::vector<int>.
class RecordUtil {
public:
    /// Members that name no field are skipped, and absent ones leave their fields unset.
    /// Throws a record::Exception when the text is not JSON or a value is of the wrong kind.
    template <typename Value>
    static Value fromJSON(std::string_view text);

    /// Only the fields that are set, in field order, indented with tabs.
    template <typename Value>
    static std::string toJSON(const Value& value);
};
