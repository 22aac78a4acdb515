#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/Source.h"

namespace audio {

/// Named short sounds, held in memory. The file format is described in docs/content.md.
class Bank {
public:
    /// Null when the bytes are not a whole bank.
    static std::unique_ptr<Bank> parse(std::string_view bytes);

    const std::string& name() const { return _name; }

    /// Null when there is no such sound. A sound that was handed out outlives its bank.
    std::shared_ptr<Source> find(const std::string& soundName) const;

private:
    std::string _name;
    std::map<std::string, std::shared_ptr<Source>> _sounds;
};

}  // namespace audio
