// A stream as the streaming thread decodes it and the audio thread reads it, in the program that ThreadSanitizer
// watches.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "audio/Mixer.h"
#include "audio/Stream.h"
#include "audio/Voice.h"
#include "base/Log.h"
#include "support/platform/OggFixture.h"

namespace {

using audio::Stream;
using audio::StreamStart;
using namespace std::chrono_literals;

TEST(Stream, StartedSoonItIsSoughtAndDecodedOnTheStreamingThreadWhileTheAudioThreadReads) {
    constexpr int kReadFrames = 20'000;
    const support::TemporaryFolder folder;
    Stream stream(support::writeTone(folder, "tone.ogg", support::kToneHertz, 2), 200, StreamStart::Soon);
    ASSERT_FALSE(stream.hasFailed());

    std::atomic<bool> stopping = false;
    std::jthread streaming([&] {
        while (!stopping) {
            if (!stream.decodeAhead()) {
                std::this_thread::yield();
            }
        }
    });
    // The last start runs on into the next round.
    for (const std::int64_t start : {0, 30'001, 80'000}) {
        stream.prepare(start);
        double worst = 0;
        for (std::int64_t index = start; index < start + kReadFrames;) {
            const auto frames = stream.framesFrom(index);
            if (frames.empty()) {
                std::this_thread::yield();
                continue;
            }
            for (const audio::Frame& frame : frames) {
                const double wanted = support::toneAt(static_cast<double>(index % stream.length()));
                worst = std::max(worst, std::abs(frame.left / double{INT16_MAX} - wanted));
                ++index;
            }
            stream.consumeUpTo(index);
        }
        EXPECT_LT(worst, support::kToneCodecError) << "from " << start;
    }
    stopping = true;
}

// The streaming thread's rounds are an hour apart here, so only the start itself can have woken it.
TEST(Stream, StartedSoonItIsDecodedAtOnceRatherThanAtTheStreamingThreadsNextRound) {
    // Without a device the mixer is drawn by a clock of its own, which moves a voice on once its frames have come.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const base::LogRedirect quiet([](const std::string&) {});
    const support::TemporaryFolder folder;
    const auto mixer = std::make_shared<audio::Mixer>(200, 1h);
    const auto voice =
        mixer->openStream(support::writeTone(folder, "tone.ogg", support::kToneHertz, 2), StreamStart::Soon);
    ASSERT_TRUE(voice);

    for (const double startMs : {0.0, 1000.0}) {
        voice->setPositionMs(startMs);
        voice->play();
        // Far longer than a refill takes even under the sanitizer, and far shorter than the rounds.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (voice->positionMs() <= startMs && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_GT(voice->positionMs(), startMs) << "from " << startMs;
        voice->stop();
    }
}

}  // namespace
