#pragma once

#include <map>
#include <memory>
#include <string>

class RGame;

/// The player's settings on this device. Changes stay in memory until `saveDataToFile` or the destructor.
class Preference {
public:
    enum EffectLevel : int { EffectLevel_Low = 0, EffectLevel_Mid = 1, EffectLevel_High = 2 };

    /// The setting of one chart. All zeros means that the player has made none.
    struct GameSetPreference {
        int schemeid = 0;
        int speed = 0;
        /// Milliseconds.
        int delay = 0;
    };

    static std::shared_ptr<Preference> create(RGame* game);

    /// Reads the settings file of the folder, which ends with "/". A missing or damaged file gives the defaults.
    explicit Preference(const std::string& documentDir);
    ~Preference();
    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

    /// Volumes run from 0 to 1.
    void setEffectSoundVolume(float volume) { _effectVolume = volume; }
    float getEffectSoundVolume() const { return _effectVolume; }
    void setMusicSoundVolume(float volume) { _musicVolume = volume; }
    float getMusicSoundVolume() const { return _musicVolume; }

    /// 0 means not known yet, as at every start: the latency is saved but never read back.
    void setAudioLatency(int latencyMs) { _audioLatencyMs = latencyMs; }
    int getAudioLatency() const { return _audioLatencyMs; }

    void setGameSpeed(int speed) { _gameSpeed = speed; }
    int getGameSpeed() const { return _gameSpeed; }
    void setGameEffectLevel(EffectLevel level) { _effectLevel = level; }
    EffectLevel getGameEffectLevel() const { return _effectLevel; }
    void effectSoundEnabled(bool enabled) { _effectSoundEnabled = enabled; }
    bool isEffectSoundEnabled() const { return _effectSoundEnabled; }
    void skipPrologueEnabled(bool enabled) { _skipPrologue = enabled; }
    bool isSkipPrologueEnabled() const { return _skipPrologue; }
    void setGuideSpecialProp(bool shown) { _guideSpecialProp = shown; }
    bool isGuideSpecialProp() const { return _guideSpecialProp; }

    void setGameSetPreferenceBySchemeID(int schemeId, int speed, int delayMs);
    /// Asking for a chart without a setting adds a zeroed one, which is saved with the others.
    GameSetPreference getGameSetPreferenceBySchemeID(int schemeId);

    /// Off the game's thread, in order with the other saves (`engine::FileSaves`).
    void saveDataToFile() const;

private:
    void load();

    std::string _filePath;
    int _gameSpeed = 5;
    bool _effectSoundEnabled = true;
    float _effectVolume = 1;
    float _musicVolume = 1;
    int _audioLatencyMs = 0;
    EffectLevel _effectLevel = EffectLevel_Low;
    bool _skipPrologue = false;
    std::map<int, GameSetPreference> _chartSettings;
    bool _guideSpecialProp = false;
};
