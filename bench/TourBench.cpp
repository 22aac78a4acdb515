#include <algorithm>
#include <utility>

#include "bench/support/Figure.h"
#include "bench/support/PictureFrames.h"
#include "bench/support/ReferenceFrame.h"
#include "bench/support/ScreenTour.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "support/GameDriver.h"

// The frames of the menu screens and the pictures that they leave out are read in the same tour, which draws every
// frame that the driver steps, from the first of the start.

namespace {

/// The most that a box or tab may take from the tap until it is drawn with every picture that was on the device.
constexpr double kWholeWithinSeconds = 0.1;

/// The pictures that a screen left out, read as the tour reaches it.
class LeftOutPictures {
public:
    explicit LeftOutPictures(bench::PictureFrames& frames) : _frames(frames) {}

    void visit(const std::string& name) {
        const int pixels = _frames.takeMostPixelsLeftOut();
        if (pixels > 0) {
            bench::statedBy("PicturesOfScreens", [&] {
                bench::note(name + ": the most pixels of pictures left out of a frame", pixels, "pixels");
            });
        }
        if (pixels > _mostPixels) {
            _mostPixels = pixels;
            _worst = name;
        }
        // Some screens are reached with no tap, by the driver's own calls.
        if (std::exchange(_liftsBefore, _frames.lifts()) != _frames.lifts()) {
            const double whole = _frames.secondsUntilWhole();
            bench::statedBy("PicturesOfScreens", [&] {
                bench::atMost(name + ": from the tap until it is whole", whole < 0 ? 99 : whole, kWholeWithinSeconds,
                              "s");
            });
        }
    }

    void state() const {
        bench::note("the screen where the most were left out: " + (_worst.empty() ? std::string("none") : _worst),
                    _mostPixels, "pixels");
        bench::atMost("the most pixels of pictures left out of a frame of the tour", _mostPixels, 0, "pixels");
        const base::Stalls::Longest& longest = _frames.longestStall();
        bench::note("the longest stall of a frame of the tour", longest.seconds * 1000, "ms");
        for (std::size_t kind = 0; kind < base::Stalls::kKindCount; ++kind) {
            bench::note(std::string("  of which ").append(base::Stalls::nameOf(static_cast<base::Stalls::Kind>(kind))),
                        longest.secondsByKind.at(kind) * 1000, "ms");
        }
    }

private:
    bench::PictureFrames& _frames;
    int _mostPixels = 0;
    std::string _worst;
    int _liftsBefore = 0;
};

}  // namespace

SORVANE_BENCH_WALK(ScreenTour, "ScreenFrames", "PicturesOfScreens") {
    support::GameDriver driver;
    std::vector<double> referenceSeconds;
    double longestStallSeconds = 0;
    // Every frame from the first of the start, as in a window.
    bench::PictureFrames frames(driver);
    LeftOutPictures pictures(frames);
    bench::tourScreens(driver, [&](const std::string& name) {
        pictures.visit(name);
        // The screen as it stands, drawn beside the reference frame: these frames are not the driver's, so the
        // pictures' figures do not read them.
        engine::Director& director = engine::Director::getInstance();
        int mostCalls = 0;
        const auto times = bench::ReferenceFrame().compare([&] {
            director.step(support::kFrameSeconds);
            director.draw();
            mostCalls = std::max(mostCalls, director.getRenderer().getStatistics().drawCalls);
        });
        longestStallSeconds = std::max(longestStallSeconds, bench::takeLongestStall());
        referenceSeconds.push_back(times.referenceSeconds);
        bench::statedBy("ScreenFrames", [&] {
            bench::atMost(name, times.ratio(), 1.5, "x the reference frame");
            bench::atMost("", mostCalls, 80, "draw calls");
        });
    });
    longestStallSeconds = std::max(longestStallSeconds, frames.longestStall().seconds);
    bench::statedBy("ScreenFrames", [&] {
        bench::atMost("the game thread's longest stall in a frame of the tour",
                      longestStallSeconds / bench::median(referenceSeconds), 0.1, "x the reference frame");
        bench::noteStallKinds(bench::median(referenceSeconds));
    });
    bench::statedBy("PicturesOfScreens", [&] { pictures.state(); });
}
