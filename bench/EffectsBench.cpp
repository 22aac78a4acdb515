#include "bench/support/Allocations.h"
#include "bench/support/CountedWork.h"
#include "bench/support/Figure.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "play/effects/particles/ParticleEmitter.h"
#include "support/platform/EngineTest.h"

namespace {

constexpr int kEmitterCount = 20;
constexpr int kParticlesPerEmitter = 100;
constexpr int kWarmUpFrames = 600;
constexpr int kFramesPerRound = 30;

/// Each emitter holds a little over `kParticlesPerEmitter`, which turn, spin, speed up, shrink and fade.
constexpr const char* kEmitterFile = R"({
    "texture_name": "Particle/spark.png", "is_additive": true, "emitter_rate": 100, "life_time": {"fix": 1},
    "position": {"random_ring": {"r_min": 5, "r_max": 30}}, "dir": {"to_center": {"random_range": 40}},
    "dir_speed": {"random": {"min": -90, "max": 90}}, "speed": {"random": {"min": 40, "max": 100}},
    "acc_tan": {"fix": 20}, "acc_origin": {"fix": -15}, "self_rot_speed": {"random": {"min": -180, "max": 180}},
    "size": {"random": {"min": 12, "max": 24}}, "opacity": {"fix": 255},
    "lines": {"speed": [0, 1, 1, 0.2], "size": [0, 1, 1, 0.3], "opacity": [0, 255, 1, 30],
              "color": [0, 255, 255, 255, 1, 255, 126, 182]}})";

/// The emitters on a scene of their own, which runs and draws them.
class EmitterScene {
public:
    EmitterScene() {
        support::openOffscreenWindow();
        engine::SpriteFrameCache::getInstance().addAtlas(support::documentsFolder() +
                                                         "MusicPlayer/particle/particle.plist");
        const auto prototype = ParticleEmitter::create();
        prototype->load(_folder.write("emitter.json", kEmitterFile));
        const auto scene = engine::Scene::create();
        for (int index = 0; index < kEmitterCount; ++index) {
            const auto emitter = prototype->clone();
            emitter->setPosition({160 + 200 * (index % 5), 140 + 120 * (index / 5)});
            emitter->startShoot_Duration(3600);
            scene->addChild(emitter);
        }
        engine::Director::getInstance().replaceScene(scene);
        run(kWarmUpFrames, false);
    }

    void run(int frames, bool draws) {
        engine::Director& director = engine::Director::getInstance();
        for (int frame = 0; frame < frames; ++frame) {
            director.step(support::kFrameSeconds);
            if (draws) {
                director.draw();
            }
        }
    }

private:
    support::TemporaryFolder _folder;
};

}  // namespace

SORVANE_BENCH(Particles) {
    // Counted rather than timed: the update takes a fifth of a millisecond, too little for time on a busy machine to
    // measure to a third. The limit is half as much again as the count when it was set, 1.39 million.
    const auto update = bench::countWork("Particles", [](bench::WorkCounter& counter) {
        EmitterScene emitters;
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            counter.count([&] { emitters.run(1, false); });
        }
        counter.tally("update");
    });
    EmitterScene emitters;
    emitters.run(kFramesPerRound, true);
    const std::size_t allocationsBefore = bench::allocationCount();
    emitters.run(kFramesPerRound, true);
    const auto allocations = static_cast<double>(bench::allocationCount() - allocationsBefore);

    const auto& statistics = engine::Director::getInstance().getRenderer().getStatistics();
    bench::atLeast("live particles drawn", statistics.quads, kEmitterCount * kParticlesPerEmitter, "particles");
    bench::atMost("updating them", update.at(0).perStretch() / 1e6, 2.1, "million instructions a frame");
    bench::atMost("drawing them", statistics.drawCalls, 10, "calls");
    bench::atMost("allocations in 30 frames with a warm pool", allocations, 0, "allocations");
}
