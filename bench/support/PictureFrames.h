#pragma once

#include "base/Stalls.h"

namespace support {
class GameDriver;
}

namespace bench {

/// Draws every frame that the driver steps, as a window does, and reads what each frame that shows more than the shut
/// cover left out of its pictures: the pixels of the frame buffer that differ from the same frame drawn again with
/// every picture ready. Only a frame that did leave a quad out is drawn again, since making every picture ready
/// changes the frames after it.
class PictureFrames {
public:
    explicit PictureFrames(support::GameDriver& driver);
    ~PictureFrames();
    PictureFrames(const PictureFrames&) = delete;
    PictureFrames& operator=(const PictureFrames&) = delete;

    /// The most pixels that one frame left out since the last call. The frame that left out the most of all, as read
    /// and as drawn whole, is saved under build/screens for a look.
    int takeMostPixelsLeftOut();
    /// Seconds from the last lift of a finger until the first frame after it that left nothing out while no loaded
    /// picture was still being decoded, each frame lasting the game thread's own time of it (`onPurposeMs`) and at
    /// least a 60th of a second as in a window; negative while no such frame has come.
    double secondsUntilWhole() const { return _wholeAfterSeconds; }
    /// The frame that stalled the longest so far, of those that show more than the shut cover.
    const base::Stalls::Longest& longestStall() const { return _longestStall; }
    /// Fingers lifted so far.
    int lifts() const { return _lifts; }

private:
    void drawFrame(double startMs);

    support::GameDriver& _driver;
    int _mostPixels = 0;
    int _mostPixelsOfAll = 0;
    int _lifts = 0;
    base::Stalls::Longest _longestStall;
    /// Since the last lift, while the picture is not yet whole.
    double _sinceLiftSeconds = -1;
    double _wholeAfterSeconds = -1;
};

}  // namespace bench
