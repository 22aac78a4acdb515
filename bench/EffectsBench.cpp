#include "bench/support/Allocations.h"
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

}  // namespace

SORVANE_BENCH(Particles) {
    support::openOffscreenWindow();
    engine::SpriteFrameCache::getInstance().addAtlas(support::documentsFolder() +
                                                     "MusicPlayer/particle/particle.plist");
    const support::TemporaryFolder folder;
    const auto prototype = ParticleEmitter::create();
    prototype->load(folder.write("emitter.json", kEmitterFile));
    const auto scene = engine::Scene::create();
    for (int index = 0; index < kEmitterCount; ++index) {
        const auto emitter = prototype->clone();
        emitter->setPosition({160 + 200 * (index % 5), 140 + 120 * (index / 5)});
        emitter->startShoot_Duration(3600);
        scene->addChild(emitter);
    }
    engine::Director& director = engine::Director::getInstance();
    director.replaceScene(scene);
    const auto run = [&](int frames, bool draws) {
        for (int frame = 0; frame < frames; ++frame) {
            director.step(support::kFrameSeconds);
            if (draws) {
                director.draw();
            }
        }
    };
    run(kWarmUpFrames, false);

    const double seconds = bench::bestCpuSeconds(40, [&] { run(kFramesPerRound, false); }) / kFramesPerRound;
    run(kFramesPerRound, true);
    const std::size_t allocationsBefore = bench::allocationCount();
    run(kFramesPerRound, true);
    const auto allocations = static_cast<double>(bench::allocationCount() - allocationsBefore);

    const auto& statistics = director.getRenderer().getStatistics();
    bench::atLeast("live particles drawn", statistics.quads, kEmitterCount * kParticlesPerEmitter, "particles");
    bench::atMost("updating them", seconds * 1000, 0.3, "ms a frame");
    bench::atMost("drawing them", statistics.drawCalls, 10, "calls");
    bench::atMost("allocations in 30 frames with a warm pool", allocations, 0, "allocations");
}
