#pragma once

#include <concepts>

#include "model/runtime/RecordBase.h"

/// The DEEP operations on one field value, whatever its kind. Values that hold no record are always valid.
namespace record::validation {

template <typename Value>
concept IsRecord = std::derived_from<Value, RecordBase>;

template <typename Value>
concept IsRecordList = IsRecord<typename Value::value_type>;

template <typename Value>
bool validateFieldDeep([[maybe_unused]] const Value& value) {
    if constexpr (IsRecord<Value>) {
        return value._validate(DEEP);
    } else if constexpr (IsRecordList<Value>) {
        for (const RecordBase& item : value) {
            if (!item._validate(DEEP)) {
                return false;
            }
        }
        return true;
    } else {
        return true;
    }
}

template <typename Value>
void setFieldSetDeep([[maybe_unused]] Value& value) {
    if constexpr (IsRecord<Value>) {
        value._setAllFieldsSet(true, DEEP);
    } else if constexpr (IsRecordList<Value>) {
        for (RecordBase& item : value) {
            item._setAllFieldsSet(true, DEEP);
        }
    }
}

}  // namespace record::validation
