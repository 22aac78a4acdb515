/*
 * Checks that a record has its required fields and names the missing ones in an exception.
 */
#include "net/json/MissingFields.h"

#include "net/json/RecordExceptions.h"

namespace record::missingfields {

std::string requiredAsString(const RecordBase& record, FieldSetDepth depth) {
    std::string names;
    for (const Field& field : record._fieldMetadatas()) {
        if (field.isRequired() && !record._isFieldSet(field, depth)) {
            names.append(names.empty() ? "" : ", ").append(field.name());
        }
    }
    return "[" + names + "]";
}

void ensureNoMissingFields(const RecordBase& record) {
    // The check is shallow, and the list of names is built only once it has failed. Missing id and
    // name read "[id, name]".
    if (!record._validate(SHALLOW)) {
        throw SerializationException("Missing required fields " + requiredAsString(record, SHALLOW) +
                                     " for object of type: " + record._typeName());
    }
}

}  // namespace record::missingfields
