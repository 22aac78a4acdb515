#pragma once

#include <functional>
#include <memory>
#include <vector>

class RGame;
class Sound;

/// Cross-fades the background music.
class MusicConverter {
public:
    /// Follows the music volume of the game's settings.
    static std::shared_ptr<MusicConverter> create(RGame* game);

    explicit MusicConverter(std::function<float()> musicVolume) : _musicVolume(std::move(musicVolume)) {}

    void setVolumTransTime(float seconds) { _fadeSeconds = seconds; }

    /// Fades to this music, which then loops. An empty pointer fades everything out.
    void transToMusic(const std::shared_ptr<Sound>& sound);

    /// What plays or is fading in; empty once everything fades out.
    std::shared_ptr<Sound> getMusic() const { return _fadingIn ? _items.front().sound : nullptr; }

    void update(float seconds);

private:
    struct MusicItem {
        std::shared_ptr<Sound> sound;
        /// From 0, silent, to the fade time, full.
        float levelSeconds = 0;
    };

    bool isFadingIn(const MusicItem& item) const { return _fadingIn && &item == &_items.front(); }

    std::function<float()> _musicVolume;
    float _fadeSeconds = 1;
    bool _fadingIn = false;
    /// The newest first.
    std::vector<MusicItem> _items;
};
