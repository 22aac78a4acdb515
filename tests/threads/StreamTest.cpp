// A stream as the streaming thread decodes it and the audio thread reads it, in the program that ThreadSanitizer
// watches.
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>

#include "audio/Stream.h"
#include "support/platform/OggFixture.h"

namespace {

using audio::Stream;
using audio::StreamStart;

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

}  // namespace
