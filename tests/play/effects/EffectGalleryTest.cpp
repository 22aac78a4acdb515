/*
 * Shows all effects of a shipped particle set at once, saves a picture of them and checks that
 * they end. The effects are laid out on a grid over a chequered pond, with a tail, a ribbon and a
 * dent in the water beside them. Effects are started in two rounds, so that long and short ones
 * are alive together when the picture is taken. They are then stopped, and their layer must become
 * empty.
 */
#include <algorithm>

#include "core/util/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "play/effects/FxSet.h"
#include "play/effects/particles/ParticleEmitter.h"
#include "play/effects/ribbon/SlideTailSprite.h"
#include "play/effects/ripple/RippleSprite.h"
#include "play/effects/tail/TailSprite.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Vec2;
using support::kFrameSeconds;

/// Shows a shipped particle set on a grid, with a tail, a ribbon and a dent in its last row.
class EffectGallery : public support::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // Six cells to a row, and each row lies 158 lower. Index 7 is column 1 of row 1: (95 + 189,
    // 565 - 158) = (284, 407).
    static Vec2 cell(std::size_t index) { return {95 + 189 * (index % 6), 565 - 158 * (index / 6)}; }

    /// Long names wrap at their words, so that neighbouring captions stay apart.
    void caption(std::string_view name, std::size_t index) {
        std::string text(name);
        std::ranges::replace(text, '_', ' ');
        engine::Label* label = add(engine::Label::create(text, "commom/FNT/ARIALN.TTF", 13), cell(index) - Vec2(0, 72));
        // Less than the 189 between columns, which leaves a gap of 19 between full captions.
        label->setMaxLineWidth(170);
        label->setAlignment(engine::HorizontalAlignment::Center);
        label->setLocalZOrder(9);
    }

    water::RippleSprite* addPond() {
        constexpr int kSquare = 32;
        engine::Image tiles(1136, 640);
        // The squares give the water a pattern, on which a dent can be seen as a distortion.
        for (int y = 0; y < tiles.getHeight(); ++y) {
            for (int x = 0; x < tiles.getWidth(); ++x) {
                tiles.at(x, y) = engine::Color::fromHex((x / kSquare + y / kSquare) % 2 ? 0x171A4A : 0x262868);
            }
        }
        const auto texture = engine::Texture::create(tiles);
        water::RippleSprite* pond =
            add(water::RippleSprite::create(texture, {0, 0, 1136, 640}, 11.36f, 11.36f), {568, 320});
        pond->scheduleUpdate();
        return pond;
    }

    void addTail(std::size_t index) {
        std::vector<Vec2> arc;
        // From 180 down to 0 degrees in steps of 3 makes 61 points on a half circle.
        for (int degrees = 180; degrees >= 0; degrees -= 3) {
            arc.push_back(cell(index) + Vec2::fromDegrees(static_cast<float>(degrees)) * 70 - Vec2(0, 40));
        }
        // The atlas has to be in the cache before the tail asks for one of its frames by name.
        engine::SpriteFrameCache::getInstance().addAtlas(support::documentsFolder() +
                                                         "MusicPlayer/flower/flower_garden.plist");
        add(engine::makeRef<TailSprite>())->generateFlowerCurve("flower_garden/long_flower_line.png", arc);
    }

    void addRibbon(std::size_t index) {
        SlideTailSprite* ribbon = add(SlideTailSprite::create("MusicPlayer/particle/tail_2.png"));
        ribbon->setColor(engine::Color::fromHex(0xFFD166));
        for (int step = 0; step <= 16; ++step) {
            ribbon->setPosition(cell(index) +
                                Vec2(18 * step - 144, 40 * Vec2::fromDegrees(35.0f * static_cast<float>(step)).y));
            // Updated after every move, so that the ribbon passes through all 17 positions and not
            // just the last.
            ribbon->update(kFrameSeconds);
        }
    }
};

TEST_P(EffectGallery, EveryEffectShowsAndEnds) {
    // A fixed seed keeps the random particles repeatable from run to run.
    Random::SRand(1);
    const std::string documents = support::documentsFolder();
    const FxSet set = FxSet::load(documents, documents + "MusicPlayer/particle/" + GetParam() + "/config.json");
    water::RippleSprite* pond = addPond();
    engine::Node* layer = add(engine::Node::create());

    // Effects of held notes get a head start, so that all are in mid-life at the same moment.
    std::vector<std::shared_ptr<Fx>> running;
    for (const bool held : {true, false}) {
        for (std::size_t index = 0; index < FxSet::kEffectNames.size(); ++index) {
            const std::string_view name = FxSet::kEffectNames[index];
            ASSERT_NE(set.find(name), nullptr) << name;
            if (held == (name.find("touching") != std::string_view::npos || name == "fever_bottom")) {
                running.push_back(set.find(name)->createFx(layer, 0, cell(index)));
                // The name is what a failed check on the particles prints further down.
                running.back()->getEmitters().front()->setName(std::string(name));
                caption(name, index);
            }
        }
        // The first round touches with strength 0, so the dent belongs to the second round. At the
        // picture it is 0.2 s old, as are the short effects, while the held ones are 0.6 + 0.2 =
        // 0.8 s old.
        pond->doTouch(cell(23), held ? 0 : 150, 20);
        advance(held ? 0.6f : 0.2f);
    }
    // These cells must lie beyond the named effects. The ribbon reaches 144 to each side, more
    // than half a column, so the cells next to it stay empty.
    addTail(19);
    caption("tail", 19);
    addRibbon(21);
    caption("ribbon", 21);
    caption("dent", 23);
    support::saveScreenshot(std::string("effects_") + GetParam());

    for (const auto& fx : running) {
        // Checked before stopping: an effect that never showed anything would also leave an empty
        // layer.
        EXPECT_FALSE(fx->getEmitters().front()->getParticles().empty()) << fx->getEmitters().front()->getName();
        fx->stop();
    }
    advance(1);
    EXPECT_TRUE(layer->getChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EffectGallery, testing::Values("particle_garden", "particle_moon"));

}  // namespace
