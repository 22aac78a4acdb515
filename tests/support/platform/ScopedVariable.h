#pragma once

#include <optional>
#include <string>

namespace support {

/// Sets an environment variable, or removes it when given no value, and puts back what was there at the end of its
/// scope.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

}  // namespace support
