/*
 * Makes audio files for tests by piping raw 16-bit samples of a sine into the oggenc program,
 * which must be installed, and computes the reference wave to compare decoded sound with.
 */
#include "support/platform/OggFixture.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "audio/Mixer.h"

namespace support {

// Frame 25 is a quarter of the period and gives the peak, 0.5; frame 50 gives about 0.
double toneAt(double frame) {
    return 0.5 * std::sin(2 * std::numbers::pi * frame / kTonePeriodFrames);
}

std::string writeTone(const TemporaryFolder& folder, const std::string& name, double hertz, double seconds) {
    // The empty file is written for its side effect of making the folders on the way; the encoder
    // then fills that path.
    std::string path = folder.write(name, "");
    const std::string command = "oggenc --quiet --raw --raw-chan=1 --quality=8 --output='" + path + "' -";
    FILE* encoder = popen(command.c_str(), "w");
    for (int frame = 0; encoder != nullptr && frame < seconds * audio::kSampleRate; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * frame / audio::kSampleRate;
        const auto sample = static_cast<std::int16_t>(INT16_MAX / 2.0 * std::sin(phase));
        std::fwrite(&sample, sizeof sample, 1, encoder);
    }
    // pclose() waits for the encoder to end, so the file is complete before its path is returned.
    if (encoder == nullptr || pclose(encoder) != 0) {
        throw std::runtime_error("oggenc failed");
    }
    return path;
}

}  // namespace support
