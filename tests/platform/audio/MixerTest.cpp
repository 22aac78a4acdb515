/*
 * Checks mixing, streaming and failure handling by comparing output samples with what a known
 * sound should give. Fixture tests pull frames by hand from a ManualOutput, so time moves by an
 * exact number of frames. A tone, whose value at any frame can be computed, reveals lost or
 * shifted frames; a flat sound reveals gain through its constant level. The last two tests do
 * without the fixture and run with no usable audio device.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <iterator>
#include <random>
#include <thread>

#include "audio/Bank.h"
#include "audio/Mixer.h"
#include "audio/Output.h"
#include "audio/Voice.h"
#include "base/Files.h"
#include "base/Log.h"
#include "support/platform/OggFixture.h"

namespace audio {
namespace {

using testing::Each;
using testing::FloatNear;

using support::kToneCodecError;
using support::kToneHertz;

/// A bank with the one sound "flat": 1,000 frames at half of full scale.
std::string flatBank() {
    std::string bytes = R"({"name":"test","rate":44100,"sounds":[{"name":"flat","frames":1000}]})"
                        "\n";
    for (int sample = 0; sample < 2000; ++sample) {
        // The length is explicit because the pair starts with a zero byte, which would end a C
        // string. Read as little-endian it is 0x4000, or 16384 of 32768.
        bytes.append("\x00\x40", 2);
    }
    return bytes;
}

/// How far the left channel strays from the tone, when its first frame should be the tone's `firstFrame`.
float errorAgainstTone(const std::vector<float>& samples, int firstFrame, double speed = 1) {
    double worst = 0;
    for (int frame = 0; frame < std::ssize(samples) / kChannels; ++frame) {
        // Samples are interleaved, so a frame's left one is at kChannels * frame. At speed 1.5,
        // output frame 2 is held against tone frame firstFrame + 3.
        worst = std::max(
            worst, std::abs(samples[std::size_t{kChannels} * frame] - support::toneAt(firstFrame + frame * speed)));
    }
    return static_cast<float>(worst);
}

class MixerTest : public testing::Test {
protected:
    std::unique_ptr<Voice> tone(double seconds) {
        return mixer->openStream(support::writeTone(folder, "tone.ogg", kToneHertz, seconds));
    }
    std::unique_ptr<Voice> playFlat() {
        auto voice = std::make_unique<Voice>(mixer, Bank::parse(flatBank())->find("flat"));
        voice->play();
        return voice;
    }

    support::TemporaryFolder folder;
    ManualOutput output;
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>(1000);
};

TEST_F(MixerTest, SeeksToTheExactFrameAndFollowsTheSpeed) {
    const auto voice = tone(3);
    EXPECT_DOUBLE_EQ(voice->lengthMs(), 3000);
    voice->play();
    voice->setPositionMs(1250);
    EXPECT_EQ(voice->positionFrames(), 55'125);
    EXPECT_LT(errorAgainstTone(output.pull(1000), 55'125), kToneCodecError);

    // The seek to 1,250 ms and the first pull end at 55,125 + 1,000 = 56,125. At speed 1.5, 2,000
    // output frames use up 3,000 of the tone, ending at 59,125.
    voice->setSpeed(1.5F);
    EXPECT_LT(errorAgainstTone(output.pull(2000), 56'125, 1.5), kToneCodecError);
    EXPECT_EQ(voice->positionFrames(), 59'125);
}

TEST_F(MixerTest, AStreamThatStartsSoonWaitsSilentlyForTheStreamingThread) {
    for (const StreamStart start : {StreamStart::Decoded, StreamStart::Soon}) {
        SCOPED_TRACE(start == StreamStart::Soon ? "soon" : "decoded");
        const auto voice = mixer->openStream(support::writeTone(folder, "tone.ogg", kToneHertz, 3), start);
        voice->setPositionMs(1250);
        voice->play();
        // Mixed before the output's refill has run.
        std::vector<float> early(std::size_t{1000} * kChannels);
        mixer->mix(early);
        if (start == StreamStart::Soon) {
            // The silent mix must leave the position alone, so that the next pull starts at the
            // sought frame. The decoded stream has already spent 1,000 frames and goes on from
            // 56,125.
            EXPECT_THAT(early, Each(0));
            EXPECT_EQ(voice->positionFrames(), 55'125);
            EXPECT_LT(errorAgainstTone(output.pull(1000), 55'125), kToneCodecError);
        } else {
            EXPECT_LT(errorAgainstTone(early, 55'125), kToneCodecError);
            EXPECT_LT(errorAgainstTone(output.pull(1000), 56'125), kToneCodecError);
        }
    }
}

TEST_F(MixerTest, LoopsWithoutASeamUntilReleased) {
    const auto voice = tone(1);
    voice->setLoopCount(Voice::kLoopForever);
    voice->play();
    // The codec blurs the very edges of a file; a frame lost or doubled there would put all that follows out of phase.
    output.pull(3 * kSampleRate + 2000);
    // Three whole rounds and 2,000 frames have gone by, so the tone is at frame 2,000 of its
    // fourth round, which currentLoop counts as 3.
    EXPECT_LT(errorAgainstTone(output.pull(1000), 2000), kToneCodecError);
    EXPECT_EQ(voice->currentLoop(), 3);

    voice->releaseLoop();
    // Once released, the round in progress still plays out. It stands at frame 3,000, so this pull
    // leaves exactly one frame for the last.
    output.pull(kSampleRate - 3001);
    EXPECT_TRUE(voice->isPlaying());
    output.pull(1);
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(MixerTest, ANegativePositionIsSilenceBeforeTheStart) {
    const auto voice = tone(1);
    voice->play();
    // 100 ms are 4,410 frames of silence. The first 2,205 bring the position to -50 ms; the second
    // pull takes the other half and then 2,000 frames of tone.
    voice->setPositionMs(-100);
    EXPECT_THAT(output.pull(2205), Each(0));
    EXPECT_DOUBLE_EQ(voice->positionMs(), -50);
    output.pull(2205 + 2000);
    EXPECT_LT(errorAgainstTone(output.pull(1000), 2000), kToneCodecError);
}

TEST_F(MixerTest, PausedOrSuspendedASoundStandsStillButCountsAsPlaying) {
    const auto voice = playFlat();
    voice->setPaused(true);
    // 5,000 frames would outlast the sound five times, so hearing all 1,000 at the end shows that
    // neither wait used any up.
    EXPECT_THAT(output.pull(5000), Each(0));
    voice->setPaused(false);
    std::jthread([&] { mixer->setSuspended(true); }).join();
    EXPECT_THAT(output.pull(5000), Each(0));
    EXPECT_TRUE(voice->isPlaying());

    mixer->setSuspended(false);
    EXPECT_THAT(output.pull(1000), Each(0.5F));
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(MixerTest, VoicesAddUpAndSaturate) {
    std::vector<std::unique_ptr<Voice>> voices;
    voices.push_back(playFlat());
    voices.push_back(playFlat());
    voices.back()->setVolume(0.5F);
    // 0.5 + 0.5 * 0.5 = 0.75. The third voice makes it 1.25, which is held at 1.
    EXPECT_THAT(output.pull(10), Each(0.75F));
    voices.push_back(playFlat());
    EXPECT_THAT(output.pull(10), Each(1.0F));
}

TEST_F(MixerTest, DistanceDirectionAndDistortionShapeASound) {
    const auto voice = playFlat();
    mixer->setListener({.nearDistance = 10, .farDistance = 30, .farVolume = 0});
    voice->setPositional(true);
    voice->setLocation({20, 0, 0});
    // Halfway between 10 and 30 the volume is half, so 0.5 becomes 0.25, and a source straight
    // along +x is heard on the right alone.
    EXPECT_THAT(output.pull(1), testing::ElementsAre(0, 0.25F));

    voice->setPositional(false);
    const auto bus = std::make_shared<DistortionBus>();
    bus->setDrive(10);
    voice->setBus(bus);
    EXPECT_THAT(output.pull(10), Each(FloatNear(1, 0.001F)));
}

TEST_F(MixerTest, ADamagedFileFailsOrEndsEarly) {
    EXPECT_FALSE(mixer->openStream(folder.path() + "absent.ogg"));
    // A file that can't be opened gives no voice, while one that opens but holds no music gives a
    // voice marked as failed.
    EXPECT_TRUE(mixer->openStream(folder.write("text.ogg", "no music"))->hasFailed());
    EXPECT_FALSE(Bank::parse(flatBank().substr(0, 500)));

    const std::string whole = *base::readFile(support::writeTone(folder, "tone.ogg", kToneHertz, 4));
    std::mt19937 random(7);
    for (int round = 0; round < 24; ++round) {
        std::string damaged = whole;
        const std::size_t at = random() % whole.size();
        if (round % 2 == 0) {
            damaged.resize(at);
        } else {
            damaged[at] = static_cast<char>(~damaged[at]);
        }
        // Either start, each with a cut and a flipped byte.
        const StreamStart start = round % 4 < 2 ? StreamStart::Decoded : StreamStart::Soon;
        const auto voice = mixer->openStream(folder.write("damaged.ogg", damaged), start);
        voice->play();
        voice->setPositionMs(round * 100);
        // One frame more than the whole 4 s, so the voice has to end even where the damage spared
        // the sound.
        output.pull(4 * kSampleRate + 1);
        EXPECT_FALSE(voice->isPlaying()) << "round " << round;
    }
}

TEST(RealTimeOutput, WithoutADeviceAStreamStillPlaysToItsEnd) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    std::vector<std::string> lines;
    const base::LogRedirect redirect([&](const std::string& line) { lines.push_back(line); });
    const support::TemporaryFolder folder;
    // The test keeps no reference to the mixer, so playback can't depend on the caller holding
    // one.
    const auto voice =
        std::make_shared<Mixer>(1000)->openStream(support::writeTone(folder, "tone.ogg", kToneHertz, 0.5));

    voice->play();
    while (voice->isPlaying()) {
        std::this_thread::yield();
    }
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no audio device")));
}

TEST(RealTimeOutput, StreamsTakeNoThreadOfTheirOwn) {
    const auto threadCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const base::LogRedirect quiet([](const std::string&) {});
    const support::TemporaryFolder folder;
    const std::string path = support::writeTone(folder, "tone.ogg", kToneHertz, 0.5);
    const auto mixer = std::make_shared<Mixer>(1000);

    // Counted once the mixer exists, so that any threads it started belong to the baseline.
    const auto threadsOfTheMixer = threadCount();
    std::vector<std::unique_ptr<Voice>> voices;
    for (int stream = 0; stream < 40; ++stream) {
        voices.push_back(mixer->openStream(path));
    }
    voices.front()->play();
    EXPECT_EQ(threadCount(), threadsOfTheMixer);
}

}  // namespace
}  // namespace audio
