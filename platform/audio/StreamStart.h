#pragma once

namespace audio {

/// Where the first moments of a stream are decoded when it starts to play.
enum class StreamStart {
    /// In `Voice::play` itself, so that the sound begins at once.
    Decoded,
    /// On the streaming thread, so that starting costs the caller almost nothing; the sound begins with the next
    /// refill, and its position waits for it.
    Soon,
};

}  // namespace audio
