#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// The kits contact nobody. What a real service would be told is appended to a local file, one JSON object a line.
namespace kits {

struct JournalField {
    std::string_view name;
    std::variant<std::string_view, double> value;
};

/// The journal is "KitEvents.jsonl" in this folder. Until a folder is set, events are dropped.
void setJournalFolder(const std::string& folder);

void appendToJournal(std::string_view event, std::initializer_list<JournalField> fields);

}  // namespace kits
