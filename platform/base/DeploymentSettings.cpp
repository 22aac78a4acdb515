/*
 * Parses `name = value` lines into a map once, at construction, and answers lookups from it,
 * reporting a name that is not there.
 */
#include "base/DeploymentSettings.h"

#include <sstream>

#include "base/MissingResources.h"

namespace base {
namespace {

std::string trimmed(const std::string& text) {
    // The carriage return counts as a blank so that CRLF text leaves none at the end of a value.
    constexpr const char* kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

DeploymentSettings::DeploymentSettings(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && !trimmed(line).starts_with('#')) {
            // The first equals sign splits the line, so `a = b=c` stores "b=c" under "a"; a
            // repeated name keeps its last value.
            _values[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
        }
    }
}

std::string DeploymentSettings::get(const std::string& name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        reportMissing("deployment setting", name);
        return {};
    }
    return found->second;
}

}  // namespace base
