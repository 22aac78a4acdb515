/*
 * Tests particle effects from their JSON descriptions to the particles on screen. The fixture
 * registers picture frames of known widths, writes an emitter file and an event list, and starts
 * the effect in the scene, after which tests advance time and read the particles. Further tests
 * cover the particle pool, which is shared by all effects, descriptions that must be refused or
 * survived, and sets of effects. Sizes, times and rates are chosen so that the expected values can
 * be worked out by hand.
 */
#include "base/MissingResources.h"
#include "engine/render/SpriteFrameCache.h"
#include "play/effects/FxSet.h"
#include "play/effects/particles/ParticleEmitter.h"
#include "play/effects/particles/ParticleManager.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Vec2;
using support::isNear;
using support::kFrameSeconds;
using testing::ElementsAre;

class FxTest : public support::EngineTest {
protected:
    /// The frames are told apart by their width: "dot0.png" is 10 wide, "dot1.png" 11, and so on.
    FxTest() {
        const auto texture = engine::Texture::create(engine::Image(32, 32, engine::kWhite));
        const auto addFrame = [&](const std::string& name, int width) {
            engine::SpriteFrameCache::getInstance().addFrame(
                name, engine::makeRef<engine::SpriteFrame>(texture, engine::Rect({}, {width, width})));
        };
        addFrame("dot.png", 20);
        addFrame("Particle/white.png", 4);
        for (int index = 0; index < 3; ++index) {
            addFrame("dot" + std::to_string(index) + ".png", 10 + index);
        }
    }

    // Writes the emitter to set/a.json, replacing the one before, so events reach it as "a.json".
    // The result is null when the description is refused.
    std::shared_ptr<FxInfo> describe(const std::string& emitterFile, const std::string& events) {
        resources.write("set/a.json", emitterFile);
        const base::JsonDocument document(events);
        return FxInfo::create(resources.path() + "set", document.root());
    }

    /// Starts an effect of one emitter at (100, 100).
    ParticleEmitter& start(const std::string& emitterKeys, const std::string& eventKeys) {
        // Both arguments are bare keys, pasted into an object that is already open. The
        // description must load, since the result is used without a check. The returned emitter
        // belongs to fx, which the next start replaces.
        fx = describe(R"({"texture_name": "dot.png", )" + emitterKeys + "}", R"([{"pe": "a.json", )" + eventKeys + "}]")
                 ->createFx(scene, 5, {100, 100});
        return *fx->getEmitters().front();
    }

    std::shared_ptr<Fx> fx;
};

TEST_F(FxTest, AnEmitterKeepsItsRateAndLeavesAfterItsLastParticle) {
    const ParticleEmitter& emitter =
        start(R"("emitter_rate": 10, "life_time": {"fix": 1})", R"("num": 3, "duration": 9)");
    std::vector<int> births;
    for (int frame = 1; frame <= 40; ++frame) {
        advance(kFrameSeconds);
        // Growing the list fills the new places with the current frame number. A life of 1 s
        // outlasts the 40 frames, so the list never shrinks.
        births.resize(emitter.getParticles().size(), frame);
    }
    // A rate of ten asks for one particle every 0.1 s, which is six frames, and the first comes
    // one frame after the sixth. The limit of 3 ends the births long before the duration of 9 s
    // does.
    EXPECT_THAT(births, ElementsAre(7, 13, 19));
    advance(1);
    // The last particle has died within this second, so the emitter has left its parent. It can
    // still be read because fx holds it.
    EXPECT_EQ(emitter.getParent(), nullptr);
}

TEST_F(FxTest, AnAccumulatorOfExactlyOneWaits) {
    ParticleEmitter& emitter = start(R"("emitter_rate": 1000, "life_time": {"fix": 1})", R"("num": 20)");
    emitter.tick(0.016f);
    // 1000 * 0.016 adds 16. Births go on only while more than one is left, so 15 are born and 1
    // remains.
    EXPECT_EQ(emitter.getParticles().size(), 15U);
    emitter.tick(0.016f);
    // The rest of 1 and another 16 would allow 16 births, but the limit of 20 leaves room for
    // five.
    EXPECT_EQ(emitter.getParticles().size(), 20U);
}

TEST_F(FxTest, AnEventOverridesItsEmitterAndRunsItAhead) {
    const ParticleEmitter& emitter = start(
        R"("emitter_rate": 100, "life_time": {"fix": 1}, "speed": {"fix": 100}, "dir": {"fix": 90},
                 "size": {"fix": 50}, "is_facing_move_dir": true, "texture_facing_dir": 30, "color": {"fix": [1, 1, 1]})",
        R"("num": 1, "prepare_time": 0.1, "color": {"fix": [9, 8, 7]}, "opacity": {"fix": 60}, "position": {"fix": [3, 0]})");
    const Particle& particle = *emitter.getParticles().at(0);
    // The event's position gives the 3. Flying at 100 a second in direction 90, the particle has
    // moved 12, which is 0.12 s of flight.
    EXPECT_THAT(particle.getPosition(), isNear(Vec2(3, 12)));
    // The facing of the picture less the direction of flight: 30 - 90.
    EXPECT_NEAR(particle.getRotation(), -60, 1e-3);
    // A size of 50 on a frame that is 20 wide.
    EXPECT_EQ(particle.getScale(), 2.5f);
    // The event's colour wins over the emitter's [1, 1, 1].
    EXPECT_EQ(particle.getDisplayedColor(), engine::Color(9, 8, 7, 60));
}

TEST_F(FxTest, ATumbleForeshortensThePicture) {
    const ParticleEmitter& emitter = start(R"("emitter_rate": 100, "life_time": {"fix": 1}, "size": {"fix": 40},
        "position": {"fix": [50, 50]}, "self_3d_rot": {"fix": 60})",
                                           R"("num": 1, "prepare_time": 0.06)");
    const engine::Rect box = emitter.getParticles().at(0)->getBoundingBox();
    // The box is 40 wide but only 40 * cos 60 = 20 high, so around (50, 50) it begins at (50 - 20,
    // 50 - 10).
    EXPECT_THAT(box.origin, isNear(Vec2(30, 40)));
    EXPECT_THAT(box.center(), isNear(Vec2(50, 50)));
}

TEST_F(FxTest, PicturesComeInTurnOrAsASequence) {
    const ParticleEmitter& inTurn = start(R"("emitter_rate": 1000, "life_time": {"fix": 1}, "texture_random":
        {"type": "segment", "texture_list": ["dot0.png", "dot1.png", "gone.png"]})",
                                          R"("num": 4, "prepare_time": 0.06)");
    std::vector<float> widths;
    for (const auto& particle : inTurn.getParticles()) {
        widths.push_back(particle->getContentSize().width);
    }
    // The third picture is not found and is replaced by the white one of width 4, and the fourth
    // particle begins the list again. The exchange empties the list for the second half of the
    // test.
    EXPECT_THAT(std::exchange(widths, {}), ElementsAre(10, 11, 4, 10));
    EXPECT_THAT(base::takeMissingResources(), ElementsAre("frame gone.png"));

    // The numbered frames are found from "dot.png" and the count. Two loops of three pictures in
    // 0.6 s give each picture 0.1 s, the length of one tick.
    ParticleEmitter& animated = start(R"("emitter_rate": 1000, "life_time": {"fix": 0.6},
        "texture_frame": {"count": 3, "loop_num": 2})",
                                      R"("num": 1, "prepare_time": 0.06)");
    for (int step = 0; step < 6; ++step) {
        widths.push_back(animated.getParticles().at(0)->getContentSize().width);
        animated.tick(0.1f);
    }
    EXPECT_THAT(widths, ElementsAre(10, 11, 12, 10, 11, 12));
}

TEST_F(FxTest, LooseParticlesStayBehindAndStoppingLetsThemDie) {
    const ParticleEmitter& emitter = start(
        R"("emitter_rate": 100, "life_time": {"fix": 0.5}, "is_keep_local": 1, "has_tail": true)", R"("duration": 9)");
    advance(0.1f);
    fx->setPosition({400, 100});
    advance(0.1f);
    const engine::Node* holder = emitter.getParticles().front()->getParent();
    // With this flag the particles hang in a separate holder, at the z-order of the effect,
    // instead of moving with the emitter.
    EXPECT_EQ(holder->getName(), "__particle_local_tmp__");
    EXPECT_EQ(holder->getLocalZOrder(), 5);
    // The oldest particle stays where the effect was, and the newest is born where it is now.
    EXPECT_EQ(emitter.getParticles().front()->getWorldBoundingBox().center(), Vec2(100, 100));
    EXPECT_EQ(emitter.getParticles().back()->getWorldBoundingBox().center(), Vec2(400, 100));

    fx->stop();
    // The youngest particles are about 0.2 s old by now and live for 0.5 s. After the next 0.5 s
    // the last are dead, and the holder has to be gone as well.
    advance(0.2f);
    EXPECT_FALSE(emitter.getParticles().empty());
    advance(0.5f);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(FxTest, RemovingTwicePoolsEachParticleOnce) {
    // The pool is shared by the whole program, so leftovers of other tests would spoil the count.
    ParticleManager::getInstance().cleanFreeParticlePools();
    start(R"("emitter_rate": 1000, "life_time": {"fix": 1}, "is_keep_local": false)",
          R"("num": 6, "prepare_time": 0.06)");
    fx->removeFromScene();
    fx->removeFromScene();
    // A particle returned twice would raise this to 12, and the pool could then give the same one
    // to two owners.
    EXPECT_EQ(ParticleManager::getInstance().getPool().getFreeCount(), 6U);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(FxTest, BadFilesFailTheirEffectAndOddOnesRunHarmlessly) {
    const std::string oneShot = R"([{"pe": "a.json", "num": 3}])";
    // The keys are pasted last, so they must not be empty or end in a comma.
    const auto with = [](const std::string& keys) {
        return R"({"texture_name": "dot.png", "emitter_rate": 500, )" + keys + "}";
    };
    const std::string good = with(R"("size": {"fix": 9})");
    // A valid emitter outside the set's folder: the case that names it fails for its path, not for
    // its content.
    resources.write("outside.json", good);
    const struct {
        std::string emitter;
        std::string events;
        bool loads;
    } cases[] = {
        {"{", oneShot, false},
        {"[]", oneShot, false},
        {R"({"texture_name": 7})", oneShot, false},
        {with(R"("size": 5)"), oneShot, false},
        {with(R"("size": {"fix": "5"})"), oneShot, false},
        {with(R"("position": {"fix": [1]})"), oneShot, false},
        {with(R"("position": {"random_rect": {"x_min": 0}})"), oneShot, false},
        {with(R"("color": {"random": {"min": [1, 2]}})"), oneShot, false},
        {with(R"("lines": {"size": [0, null]})"), oneShot, false},
        {with(R"("texture_random": {"texture_list": [1]})"), oneShot, false},
        {good, "{}", false},
        {good, R"([{"num": 1}])", false},
        {good, R"([{"pe": "a.json"}])", false},
        {good, R"([{"pe": "a.json", "num": 1}, {"pe": "gone.json", "num": 1}])", false},
        {good, R"([{"pe": "../outside.json", "num": 1}])", false},
        {good, "[]", true},
        {good, R"([{"pe": "a.json", "num": -2147483648, "prepare_time": 1e30}])", true},
        {with(R"("texture_frame": {"count": 3}, "lines": {"size": [0, 1, 1, 2]})"), oneShot, true},
        {with(R"("texture_frame": {"count": 0}, "life_time": {"fix": 0.1})"), oneShot, true},
        {with(R"("texture_frame": {"count": 3, "loop_num": 0}, "life_time": {"fix": 0.1})"), oneShot, true},
        {with(R"("texture_frame": {"count": 3, "loop_num": 1e38}, "life_time": {"fix": 1e-30})"), oneShot, true},
        {with(R"("texture_random": {"texture_list": [], "type": "segment"})"), oneShot, true},
        {with(R"("position": {"segment": {"seg_num": -4}}, "size": {"segment": {"min": 2, "max": 2}})"), oneShot, true},
        {with(
             R"("speed": {"fix": 1e300}, "opacity": {"fix": 1e300}, "color": {"fix": [-5, 1e20, 0]}, "life_time": {"fix": 0.1},
                 "has_tail": true)"),
         oneShot, true},
        {R"({"texture_name": "dot.png", "emitter_rate": 1e30})", R"([{"pe": "a.json", "duration": 0.01}])", true},
    };
    for (const auto& [emitter, events, loads] : cases) {
        SCOPED_TRACE(emitter + " in " + events);
        const auto info = describe(emitter, events);
        // Stops at the first surprise, and the trace above names the emitter and events that
        // caused it.
        ASSERT_EQ(info != nullptr, loads);
        if (info) {
            // The returned effect is dropped at once, so it has to run and clean up without anyone
            // holding it.
            info->createFx(scene, 0, {});
            advance(0.3f);
            // Even extreme numbers must let every particle end within 0.3 s, and an empty scene
            // also keeps the cases independent.
            EXPECT_TRUE(scene->getChildren().empty());
        }
    }
}

TEST_F(FxTest, ASetLosesOnlyItsBrokenEffectsUnlessItsFolderIsBad) {
    const std::string documents = resources.path() + "documents/";
    resources.write("documents/set/a.json", R"({"texture_name": "dot.png"})");
    // The keys go in front of the two effects, which is why each non-empty string brings its own
    // comma. The first effect is no list and must be lost, and the second is good.
    const auto load = [&](const std::string& keys) {
        return FxSet::load(documents, resources.write("config.json", "{" + keys + R"("screen_red_click": 5,
            "screen_blue_click": [{"pe": "a.json", "num": 1}]})"));
    };
    const FxSet set = load(R"("dir": "set", "limit_fx_num": 3, )");
    EXPECT_EQ(set.getLimit(), 3);
    EXPECT_NE(set.find("screen_blue_click"), nullptr);
    EXPECT_EQ(set.find("screen_red_click"), nullptr);
    EXPECT_EQ(set.find("fever_bottom"), nullptr);
    // No folder, one that is not text, and one that climbs out with "..". The last leads back to
    // the real folder, so it is the form of the path that is refused.
    for (const char* keys : {"", R"("dir": 1, )", R"("dir": "../documents/set", )"}) {
        EXPECT_EQ(load(keys).find("screen_blue_click"), nullptr) << keys;
    }
    // A config that cannot be read still gives a usable set, with a limit of 1.
    EXPECT_EQ(FxSet::load(documents, documents + "gone.json").getLimit(), 1);
    EXPECT_THAT(base::takeMissingResources(), ElementsAre(testing::EndsWith("particle.plist")));
}

}  // namespace
