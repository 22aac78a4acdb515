/*
 * Plays effects and music into an output that the test itself drives, so loudness and volumes can
 * be checked without a sound device. Effects go through the sound system and its bank, while music
 * goes through the fader, which moves the volumes of two sounds with each update.
 */
#include <gmock/gmock.h>

#include "audio/Mixer.h"
#include "audio/Output.h"
#include "core/sound/MusicConverter.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundEffectHelper.h"
#include "core/sound/SoundSystem.h"
#include "engine/files/FileUtils.h"
#include "support/platform/Paths.h"

namespace {

class SoundTest : public testing::Test {
protected:
    // The music is loaded here and not in the member initialisers, because the resource root must
    // be set first.
    SoundTest() {
        engine::FileUtils::getInstance().setResourceRoots({support::appContentFolder()});
        first = sounds->loadMusic("Music/welcome.ogg");
        second = sounds->loadMusic("Music/welcome.ogg");
    }

    float loudestOf(double seconds) { return std::ranges::max(output.advance(seconds)); }

    static constexpr const char* kBankFile = "SoundEffect/SoundEffect.ckb";
    // Declared before the sound system, so it exists first and is destroyed last.
    audio::ManualOutput output;
    std::shared_ptr<SoundSystem> sounds = SoundSystem::create(nullptr, nullptr);
    std::shared_ptr<Sound> first;
    std::shared_ptr<Sound> second;
    // The function supplies the music volume, the level at which every fade in ends.
    MusicConverter fader{[] { return 0.5F; }};
};

TEST_F(SoundTest, EveryEffectIsHeardEvenWhenItsBankIsReplaced) {
    EXPECT_FALSE(sounds->playSoundFast("SoundEffect", "close", 1));
    ASSERT_TRUE(sounds->loadBankFile(kBankFile));
    int heard = 0;
    // Starts one below the first effect and ends one past the last. Those values have no name, and
    // playing an empty name must fail.
    for (int effect = -1; effect <= EnumSoundEffects_Prefect + 1; ++effect) {
        const std::string name = SoundEffectHelper::getSoundEffectName(static_cast<EnumSoundEffects>(effect));
        EXPECT_EQ(sounds->playSoundFast("SoundEffect", name, 1), !name.empty()) << name;
        // Replaces the bank while the effect has only just started; it must be heard all the same.
        sounds->loadBankFile(kBankFile);
        sounds->update(0);
        heard += loudestOf(2.6) > 0.1F;
    }
    EXPECT_EQ(heard, 25);
}

TEST_F(SoundTest, MusicCrossFadesUpToTheMusicVolume) {
    fader.transToMusic(first);
    fader.update(0);
    fader.update(2);
    fader.transToMusic(second);
    // A quarter of the one-second fade: the old music is at 0.5 x 0.75 = 0.375, the new one at 0.5
    // x 0.25 = 0.125.
    fader.update(0.25F);
    EXPECT_FLOAT_EQ(first->getVolume(), 0.375F);
    EXPECT_FLOAT_EQ(second->getVolume(), 0.125F);
    fader.update(0.75F);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FLOAT_EQ(second->getVolume(), 0.5F);

    fader.transToMusic(nullptr);
    fader.update(1);
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(SoundTest, MusicThatIsFadingOutComesBack) {
    // The first music is called back halfway through its fade out, once from another music and
    // once from silence.
    for (const auto& interruption : {second, std::shared_ptr<Sound>()}) {
        fader.transToMusic(first);
        fader.update(1);
        fader.transToMusic(interruption);
        fader.update(0.5F);
        fader.transToMusic(first);
        fader.update(1);
        fader.update(1);
        EXPECT_TRUE(first->isPlaying());
        EXPECT_FLOAT_EQ(first->getVolume(), 0.5F);
        EXPECT_FALSE(second->isPlaying());
    }
}

}  // namespace
