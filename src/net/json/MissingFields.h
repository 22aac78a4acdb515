#pragma once

#include "model/runtime/RecordBase.h"

namespace record::missingfields {

/// The required fields that are not set, as "[first, second]".
std::string requiredAsString(const RecordBase& record, FieldSetDepth depth);

/// Throws a SerializationException that names them, unless the record is valid.
void ensureNoMissingFields(const RecordBase& record);

}  // namespace record::missingfields
