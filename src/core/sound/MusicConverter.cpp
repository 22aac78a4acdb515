/*
 * Cross-fades music through a list of playing sounds, newest first. transToMusic chooses the sound
 * at the front and whether it rises; update, called with the seconds passed, moves each level,
 * sets the volume from it and drops silent sounds from the back.
 */
#include "core/sound/MusicConverter.h"

#include <algorithm>

#include "core/Preference.h"
#include "core/RGame.h"
#include "core/sound/Sound.h"

std::shared_ptr<MusicConverter> MusicConverter::create(RGame* game) {
    // The volume is asked for at each update. The raw pointer requires the game to outlive the
    // converter.
    return std::make_shared<MusicConverter>([game] { return game->getPreference()->getMusicSoundVolume(); });
}

void MusicConverter::transToMusic(const std::shared_ptr<Sound>& sound) {
    _fadingIn = sound != nullptr;
    if (!sound) {
        return;
    }
    const auto known = std::ranges::find(_items, sound, &MusicItem::sound);
    if (known == _items.end()) {
        _items.insert(_items.begin(), {sound});
        sound->setVolume(0);
        sound->play();
        sound->setLoopCount(Sound::kLoopForever);
    } else {
        // A music that is still fading out comes back from where it is.
        std::rotate(_items.begin(), known, known + 1);
    }
}

void MusicConverter::update(float seconds) {
    for (MusicItem& item : _items) {
        const bool rising = isFadingIn(item);
        if (_fadeSeconds > 0) {
            // With a fade of 2, a level of 0.5 and a music volume of 0.8, the sound gets 0.2.
            item.levelSeconds = std::clamp(item.levelSeconds + (rising ? seconds : -seconds), 0.0F, _fadeSeconds);
            item.sound->setVolume(_musicVolume() * item.levelSeconds / _fadeSeconds);
        } else {
            item.levelSeconds = 0;
            item.sound->setVolume(rising ? _musicVolume() : 0);
        }
    }
    // One sound at most leaves per call. A rising one stays even at level 0.
    if (!_items.empty() && _items.back().levelSeconds <= 0 && !isFadingIn(_items.back())) {
        _items.back().sound->stop();
        _items.pop_back();
    }
}
