/*
 * Reads three lists of name parts from JSON and joins random picks from them into a nickname.
 */
#include "scenes/start/welcome/NicknameTable.h"

#include "base/Json.h"
#include "core/util/Random.h"

namespace {

enum Form { kAllParts, kWithoutSecondName, kWithoutFamilyName, kFormCount };

std::vector<std::string> textsOf(base::Json list) {
    std::vector<std::string> texts;
    for (const base::Json entry : list) {
        // Entries that are not strings are skipped, so they never take part in a roll.
        if (entry.isString()) {
            texts.push_back(entry.asString());
        }
    }
    return texts;
}

std::string pickFrom(const std::vector<std::string>& parts) {
    // The test for emptiness also keeps the remainder from dividing by zero.
    return parts.empty() ? std::string() : parts[static_cast<std::size_t>(Random::GetRandInt()) % parts.size()];
}

}  // namespace

NicknameTable::NicknameTable(std::string_view json) {
    const base::JsonDocument document(json);
    _familyNames = textsOf(document.root()["FamilyName"]);
    _firstNames = textsOf(document.root()["FirstName"]);
    _secondNames = textsOf(document.root()["SecondName"]);
}

std::string NicknameTable::roll() const {
    // One of three forms: 0 takes all parts, 1 the family and first names, 2 the first and second
    // names. The first name is thus part of every form.
    const int form = Random::GetRandInt() % kFormCount;
    std::string name = form == kWithoutFamilyName ? std::string() : pickFrom(_familyNames);
    name += pickFrom(_firstNames);
    if (form != kWithoutSecondName) {
        name += pickFrom(_secondNames);
    }
    return name;
}
