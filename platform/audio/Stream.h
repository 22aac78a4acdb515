#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "audio/Source.h"
#include "audio/StreamStart.h"
#include "audio/VorbisFile.h"

namespace audio {

/// A file that is decoded a little ahead of the mixer, into a ring. Until it is prepared it costs nothing.
class Stream final : public Source {
public:
    Stream(const std::string& path, int bufferMs, StreamStart start);

    int sampleRate() const override { return _file.sampleRate(); }
    std::int64_t length() const override { return _file.length(); }
    bool hasFailed() const override { return _failed; }

    /// Seeks and decodes the first moments at once when the stream starts `Decoded`; otherwise leaves both to
    /// `decodeAhead`.
    void prepare(std::int64_t index) override;
    bool isStreamed() const override { return true; }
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
    const StreamStart _start;
    std::size_t _capacity;
    std::vector<Frame> _ring;
    std::atomic<std::int64_t> _consumed = 0;
    std::atomic<std::int64_t> _decoded = 0;
    std::atomic<bool> _failed;
    /// The file is read from the frame `_decoded` names only once it has been sought.
    bool _sought = true;
};

}  // namespace audio
