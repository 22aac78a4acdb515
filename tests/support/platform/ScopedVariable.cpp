/*
 * Swaps an environment variable for the length of a scope by remembering the old value, assigning
 * the new one and assigning the old one back.
 */
#include "support/platform/ScopedVariable.h"

#include <cstdlib>

namespace support {
namespace {

void assign(const std::string& name, const std::optional<std::string>& value) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
    // Copied before assign(), since setenv() may invalidate the pointer. A variable that was not
    // set leaves _previous empty, and the destructor then unsets it.
    if (const char* previous = std::getenv(_name.c_str())) {
        _previous = previous;
    }
    assign(_name, value);
}

ScopedVariable::~ScopedVariable() {
    assign(_name, _previous);
}

}  // namespace support
