#pragma once

#include <map>
#include <string>

namespace engine {

/// A few named integers, kept in a file of the writable folder. Making a store reads that file.
class KeyValueStore {
public:
    KeyValueStore();

    int getInteger(const std::string& key, int fallback = 0) const;
    /// Stores the value and saves the file (`FileSaves`).
    void setInteger(const std::string& key, int value);

private:
    std::string _path;
    std::map<std::string, int> _values;
};

}  // namespace engine
