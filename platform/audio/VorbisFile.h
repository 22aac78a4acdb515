#pragma once

#include <memory>
#include <string>

#include "audio/Source.h"

struct OggVorbis_File;

namespace audio {

/// Decodes an Ogg Vorbis file into stereo frames.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& path);
    ~VorbisFile();

    /// In frames; 0 when the file is not Ogg Vorbis.
    std::int64_t length() const { return _length; }
    int sampleRate() const { return _sampleRate; }

    /// Exact to the frame.
    bool seek(std::int64_t frame);
    /// Fills the beginning of `frames` and returns how many; 0 at the end of the file or at damage.
    std::size_t read(std::span<Frame> frames);

private:
    std::unique_ptr<OggVorbis_File> _file;
    std::int64_t _length = 0;
    int _sampleRate = 1;
};

}  // namespace audio
