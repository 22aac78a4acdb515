/*
 * Turns a JSON object with one list per result into a GameBuff, or into null as soon as one list
 * does not fit.
 */
#include "play/rules/GameBuff.h"

#include "base/Json.h"
#include "base/Log.h"

std::shared_ptr<GameBuff> GameBuff::CreateFromJson(const base::Json& json) {
    // The order must follow EOperationResult, because the index of a key is also the index of its
    // entry.
    constexpr PerResult<const char*> kKeys{"perfect_1", "perfect_2", "perfect_3", "great", "bad", "miss"};

    if (!json.isObject()) {
        return nullptr;
    }
    auto buff = std::make_shared<GameBuff>();
    for (std::size_t result = 0; result < kKeys.size(); ++result) {
        const base::Json numbers = json[kKeys[result]];
        // Checked before reading, since asFloat() would turn a wrong value into 0 unnoticed.
        if (!numbers.at(0).isNumber() || !numbers.at(1).isNumber() || !numbers.at(2).isNumber()) {
            base::log("the gate's buff is ignored: \"%s\" needs three numbers", kKeys[result]);
            return nullptr;
        }
        buff->entries[result] = {numbers.at(0).asFloat(), numbers.at(1).asFloat(), numbers.at(2).asFloat()};
    }
    return buff;
}
