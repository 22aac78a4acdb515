#pragma once

#include <cstddef>

#include "base/Stalls.h"

namespace engine {

/// The time that the game's thread spends on pictures: waiting for a worker's decode, decoding itself, uploading and
/// freeing pixels. It counts among the thread's stalls (`base::Stalls`), which also keep the frames' longest.
class PictureStalls {
public:
    /// Times one piece of that work, from its making to its end.
    class Timer {
    public:
        /// Decoding beside the workers under a cover is also summed apart, in processor time.
        enum class Kind { Any, BesideWorkers };
        explicit Timer(Kind kind = Kind::Any);
        ~Timer();
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

    private:
        base::Stalls::Timer _stall{base::Stalls::Kind::Picture};
        /// Negative unless the kind is summed apart.
        double _startCpuSeconds;
    };

    /// The processor time that decoding beside the workers has taken so far, in seconds.
    static double besideWorkersCpuSeconds();
};

}  // namespace engine
