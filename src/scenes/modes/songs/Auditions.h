#pragma once

#include <memory>
#include <string>
#include <unordered_map>

class Sound;

/// The short excerpts of songs that loop while the player browses. Each is opened when it is first wanted. The one
/// that is playing outlives this object, until the music is changed.
class Auditions {
public:
    /// Cross-fades to the song's excerpt.
    void play(const std::string& songTag);

private:
    std::unordered_map<std::string, std::shared_ptr<Sound>> _soundOfFile;
};
