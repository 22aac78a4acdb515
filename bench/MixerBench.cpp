#include <algorithm>
#include <limits>

#include "audio/Bank.h"
#include "audio/Mixer.h"
#include "audio/Output.h"
#include "audio/Voice.h"
#include "base/Files.h"
#include "bench/support/CountedWork.h"
#include "bench/support/Figure.h"
#include "support/platform/Paths.h"

SORVANE_BENCH(Mixer) {
    constexpr int kEffectCount = 30;
    constexpr double kSeconds = 5;

    // Counted rather than timed: on a busy machine its speed read within a third of its limit. The manual output
    // decodes and mixes on the calling thread, so its instructions are all the work. The limit is 1.6 times the count
    // when it was set, 117 million instructions a second of sound, the margin that the timed figure usually had.
    const auto tallies = bench::countWork("Mixer", [](bench::WorkCounter& counter) {
        audio::ManualOutput output;
        const auto mixer = std::make_shared<audio::Mixer>(5000);
        const auto bank =
            audio::Bank::parse(*base::readFile(support::appContentFolder() + "SoundEffect/SoundEffect.ckb"));
        std::vector<std::unique_ptr<audio::Voice>> voices;
        voices.push_back(mixer->openStream(support::appContentFolder() + "Music/welcome.ogg"));
        voices.push_back(mixer->openStream(support::servedContentFolder() + "petal_storm.ogg"));
        for (int effect = 0; effect < kEffectCount; ++effect) {
            voices.push_back(std::make_unique<audio::Voice>(mixer, bank->find("treasure_flash")));
        }
        for (const auto& voice : voices) {
            voice->setLoopCount(audio::Voice::kLoopForever);
            voice->play();
        }
        // The streams' buffers are first filled further ahead than the sound that is mixed.
        output.advance(kSeconds);
        counter.count([&] { output.advance(kSeconds); });
        counter.tally("mixing");
    });
    bench::atMost("decoding two streams and mixing them with 30 effects", tallies.at(0).instructions / kSeconds / 1e6,
                  190, "million instructions a second of sound");
}

namespace {

/// The calling thread's processor time in `play` for a new stream of a song, the least of several.
double startMs(audio::StreamStart start) {
    constexpr int kRounds = 9;
    // It decodes nothing by itself, so only `play` is measured.
    audio::ManualOutput output;
    const auto mixer = std::make_shared<audio::Mixer>(5000);
    double leastMs = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        const auto voice = mixer->openStream(support::servedContentFolder() + "petal_storm.ogg", start);
        const double before = bench::threadCpuMs();
        voice->play();
        leastMs = std::min(leastMs, bench::threadCpuMs() - before);
    }
    return leastMs;
}

}  // namespace

SORVANE_BENCH(MusicStart) {
    const double decodedMs = startMs(audio::StreamStart::Decoded);
    bench::note("starting the play's song, its first moments decoded", decodedMs, "ms on the game's thread");
    bench::atMost("starting menu music, decoded on the streaming thread", startMs(audio::StreamStart::Soon) / decodedMs,
                  0.25, "x that");
}
