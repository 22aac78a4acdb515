#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

/// The time that the game's thread spends on pictures, frame by frame: waiting for a worker's decode, decoding itself,
/// uploading and freeing pixels. Only the game's thread times itself here.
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
        std::chrono::steady_clock::time_point _start;
        /// Negative unless the kind is summed apart.
        double _startCpuSeconds;
    };

    /// Counts the storage of a texture, made in this frame.
    static void madeStorage(std::size_t bytes);
    /// The most texture storage that one frame which showed more than a cover made, since the last call, in bytes.
    static std::size_t takeMostStorageBytes();

    /// Ends the frame whose work was timed so far. Only a frame that shows more than a cover counts towards the
    /// longest.
    static void endFrame(bool showsMoreThanACover);
    /// The most time spent on pictures in one frame that showed more than a cover, since the last call, in seconds.
    static double takeLongestSeconds();
    /// The processor time that decoding beside the workers has taken so far, in seconds.
    static double besideWorkersCpuSeconds();
};

}  // namespace engine
