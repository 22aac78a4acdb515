// Voices and streams used as the game uses them, at random, while a real device's mixing thread and the streaming
// thread work on them, in the program that ThreadSanitizer watches.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio/Bank.h"
#include "audio/DistortionBus.h"
#include "audio/Mixer.h"
#include "audio/Voice.h"
#include "base/Log.h"
#include "support/platform/OggFixture.h"

namespace {

using audio::Voice;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

// A fixed seed repeats the same draws on every run; how the threads interleave with them still
// varies.
constexpr unsigned kSeed = 31;
constexpr int kCalls = 4000;
/// Ends the calls early on a slow machine, so that the test stays a few seconds long.
constexpr auto kLongestRun = 6s;
constexpr std::size_t kMostVoices = 8;

/// A bank with one short sound, "click": 300 frames of a ramp.
std::string clickBank() {
    // One line of JSON, then the samples at four bytes a frame: 300 frames make 1200 bytes. The
    // cast keeps the low byte, so the ramp starts again at frame 256.
    std::string bytes = R"({"name":"stress","rate":44100,"sounds":[{"name":"click","frames":300}]})"
                        "\n";
    for (int frame = 0; frame < 300; ++frame) {
        const auto sample = static_cast<char>(frame);
        bytes.append({sample, sample, sample, sample});
    }
    return bytes;
}

// Owns the mixer and what plays through it, and makes random calls on them from the thread of the
// test. Members are destroyed in reverse order, so the voices go before the bank and the mixer
// they were made from.
class Calls {
public:
    explicit Calls(const support::TemporaryFolder& folder)
        : _streams({support::writeTone(folder, "short.ogg", support::kToneHertz, 0.3),
                    support::writeTone(folder, "long.ogg", support::kToneHertz, 3),
                    folder.write("damaged.ogg", "no music at all")}),
          _bank(audio::Bank::parse(clickBank())) {}

    void makeOne() {
        if (_voices.size() >= kMostVoices) {
            return;
        }
        // One new voice in four plays the bank's click. The others draw one of the three streams,
        // the damaged one included, and one of the two ways to start.
        if (pick(4) == 0) {
            _voices.push_back(std::make_unique<Voice>(_mixer, _bank->find("click")));
            return;
        }
        const auto start = pick(2) == 0 ? audio::StreamStart::Decoded : audio::StreamStart::Soon;
        // When no voice comes back, the round simply adds none.
        if (auto voice = _mixer->openStream(_streams[pick(_streams.size())], start)) {
            _voices.push_back(std::move(voice));
        }
    }

    void callOne() {
        if (_voices.empty() || pick(20) == 0) {
            makeOne();
            return;
        }
        const std::size_t index = pick(_voices.size());
        Voice& voice = *_voices[index];
        // Cases 0 to 13 and the default for 14 are equally likely. A voice is thus dropped a
        // little more often than the one call in twenty that makes one, so the set keeps emptying
        // and refilling.
        switch (pick(15)) {
            case 0:
                voice.play();
                break;
            case 1:
                voice.stop();
                break;
            case 2:
                voice.setPaused(pick(2) == 0);
                break;
            case 3:
                // From -1 to 2.
                voice.setLoopCount(static_cast<int>(pick(4)) - 1);
                break;
            case 4:
                voice.releaseLoop();
                break;
            case 5:
                // From -500 to 3499 ms, which reaches before the start of every sound and past the
                // end of the longest, at 3 seconds.
                voice.setPositionMs(static_cast<double>(pick(4000)) - 500);
                break;
            case 6:
                // Adds the readings up in a member, so that the getters' results are put to use.
                _observed += voice.positionMs() + voice.positionFrames() + voice.currentLoop();
                break;
            case 7:
                _observed += voice.isPlaying() + voice.isPaused() + voice.hasFailed() + voice.lengthMs();
                break;
            case 8:
                voice.setVolume(static_cast<float>(pick(11)) / 10);
                break;
            case 9:
                // From 0 to 3.9, so a speed of zero is among the draws.
                voice.setSpeed(static_cast<float>(pick(40)) / 10);
                break;
            case 10:
                voice.setLocation({static_cast<float>(pick(20)) - 10, 0, -static_cast<float>(pick(50))});
                break;
            case 11:
                voice.setPositional(pick(2) == 0);
                break;
            case 12:
                _bus->setDrive(static_cast<float>(pick(20)) + 1);
                // The bus is shared: the new drive reaches whichever voices are on it, while this
                // voice joins it or, with null, leaves it.
                voice.setBus(pick(2) == 0 ? _bus : nullptr);
                break;
            case 13:
                _mixer->setListener({.eye = {static_cast<float>(pick(10)), 0, 0}});
                break;
            default:
                // The voice is destroyed in whatever state it is, perhaps while it is being mixed.
                _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
                break;
        }
    }

    /// The mixing thread moves a playing voice on.
    bool isMixed() {
        // The three-second stream, on a voice of its own outside the random set, so no earlier
        // call has changed its volume, speed or place.
        const auto voice = _mixer->openStream(_streams[1]);
        voice->play();
        for (const auto deadline = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < deadline && voice->positionMs() <= 0;) {
            std::this_thread::sleep_for(1ms);
        }
        return voice->positionMs() > 0;
    }

    void suspend(bool suspended) { _mixer->setSuspended(suspended); }

private:
    // The distribution includes both ends, hence the minus one. The count must not be 0, which
    // would wrap around to the largest value.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }

    std::mt19937 _random{kSeed};
    const std::shared_ptr<audio::Mixer> _mixer = std::make_shared<audio::Mixer>(200);
    const std::shared_ptr<audio::DistortionBus> _bus = std::make_shared<audio::DistortionBus>();
    const std::vector<std::string> _streams;
    const std::unique_ptr<audio::Bank> _bank;
    std::vector<std::unique_ptr<Voice>> _voices;
    double _observed = 0;
};

TEST(Voices, RandomCallsFromTheGamesThreadKeepToTheMixingAndStreamingThreads) {
    // Has to be set before the mixer is made, which happens in the constructor of `Calls`.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the redirect, so that it outlives the sink that writes to it.
    std::vector<std::string> lines;
    // The sink is called under the log's own lock, and read once the threads have ended.
    const base::LogRedirect kept([&](const std::string& line) { lines.push_back(line); });
    const support::TemporaryFolder folder;
    {
        Calls calls(folder);
        const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
        for (int call = 0; call < kCalls && std::chrono::steady_clock::now() < deadline; ++call) {
            calls.callOne();
            // Calls 250 to 299 of every 500 are made while the mixer is suspended, so voices are
            // also made, changed and dropped in that state.
            if (call % 500 == 250) {
                calls.suspend(true);
            } else if (call % 500 == 300) {
                calls.suspend(false);
            }
            // A frame's worth of calls comes in a burst, then the threads have the voices to themselves a while.
            if (call % 8 == 0) {
                std::this_thread::sleep_for(5ms);
            }
        }
        // After all the random calls, the mixer must still be able to play a fresh voice.
        EXPECT_TRUE(calls.isMixed());
    }
    // Had the device not opened, the calls would not have run beside a real mixing thread, and the
    // test would have shown little.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("no audio device"))));
}

}  // namespace
