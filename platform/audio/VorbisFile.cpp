/*
 * Opens an Ogg Vorbis file through libvorbisfile and turns its decoded floats into 16-bit stereo
 * frames. The constructor decides whether the sound is usable and leaves the length at 0 if not,
 * which makes `seek` fail. `read` makes no such check, so it needs a length above 0 first.
 */
#include "audio/VorbisFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

constexpr long kHighestSampleRate = 192'000;
constexpr std::int64_t kLongestSeconds = 24 * 60 * 60;

std::int16_t toSample(float value) {
    // The clamp comes before the cast, since decoded peaks can pass 1: 1.2 gives 32767, and 0.5
    // gives 16383.
    return std::isnan(value) ? 0 : static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * INT16_MAX);
}

}  // namespace

VorbisFile::VorbisFile(const std::string& path) : _file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), _file.get()) != 0) {
        // Nothing was opened, so the destructor must not clear it.
        _file.reset();
        return;
    }
    const long rate = ov_info(_file.get(), -1)->rate;
    const std::int64_t length = ov_pcm_total(_file.get(), -1);
    if (rate > 0 && rate <= kHighestSampleRate && length > 0 && length / rate < kLongestSeconds) {
        _sampleRate = static_cast<int>(rate);
        _length = length;
    }
}

VorbisFile::~VorbisFile() {
    if (_file) {
        ov_clear(_file.get());
    }
}

bool VorbisFile::seek(std::int64_t frame) {
    return _length > 0 && ov_pcm_seek(_file.get(), frame) == 0;
}

std::size_t VorbisFile::read(std::span<Frame> frames) {
    float** channels = nullptr;
    const long count = ov_read_float(_file.get(), &channels, static_cast<int>(frames.size()), nullptr);
    if (count <= 0) {
        return 0;
    }
    const float* left = channels[0];
    // Mono plays its one channel on both sides; channels past the second are dropped.
    const float* right = channels[ov_info(_file.get(), -1)->channels > 1 ? 1 : 0];
    for (long index = 0; index < count; ++index) {
        frames[index] = {toSample(left[index]), toSample(right[index])};
    }
    return count;
}

}  // namespace audio
