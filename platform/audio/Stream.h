#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "audio/Source.h"
#include "audio/VorbisFile.h"

namespace audio {

/// A file that is decoded a little ahead of the mixer, into a ring. Until it is prepared it costs nothing.
class Stream final : public Source {
public:
    Stream(const std::string& path, int bufferMs);

    int sampleRate() const override { return _file.sampleRate(); }
    std::int64_t length() const override { return _file.length(); }
    bool hasFailed() const override { return _failed; }

    /// Decodes the first moments at once, so that playing can begin without a gap.
    void prepare(std::int64_t index) override;
    void release() override;

    std::span<const Frame> framesFrom(std::int64_t index) const override;
    void consumeUpTo(std::int64_t index) override { _consumed = index; }

    /// For the streaming thread: decodes one short piece. False when there was nothing to do.
    bool decodeAhead();

private:
    bool decodePiece();

    /// Keeps the game's thread and the streaming thread apart. The audio thread never takes it.
    std::mutex _decoding;
    VorbisFile _file;
    std::size_t _capacity;
    std::vector<Frame> _ring;
    std::atomic<std::int64_t> _consumed = 0;
    std::atomic<std::int64_t> _decoded = 0;
    std::atomic<bool> _failed;
};

}  // namespace audio
