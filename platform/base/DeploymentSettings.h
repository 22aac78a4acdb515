#pragma once

#include <map>
#include <string>
#include <string_view>

namespace base {

/// Keys, secrets and hosts: plain `name = value` lines, where a line that begins with "#" is a comment.
/// The values are never logged.
class DeploymentSettings {
public:
    DeploymentSettings() = default;
    explicit DeploymentSettings(std::string_view text);

    /// A setting that is not there is reported as a missing resource and reads as empty.
    std::string get(const std::string& name) const;

private:
    std::map<std::string, std::string> _values;
};

}  // namespace base
