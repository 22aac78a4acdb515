/*
 * Takes screenshots of the play scene in several screen shapes and effect levels, and checks the
 * size of the off-screen layers behind them. Each look logs in with its own screen, level and
 * equipment before the test body runs. The tests then look up notes in the loaded chart and let
 * the fingers play up to a moment near them, so the pictures follow the chart and not fixed times.
 */
#include "engine/render/RenderTexture.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "play/PlayTest.h"
#include "play/chart/Chart.h"
#include "scenes/helpers/UIUtils.h"

using namespace support;

namespace {

constexpr int kDensestChart = 84;

struct Look {
    const char* name;
    engine::Size pixels;
    Preference::EffectLevel level;
    /// Of the tags of the worn equipment.
    const char* set;
    // The widths of the off-screen layers, in pixels.
    float stageWidth;
    float budWidth;
    float lightWidth;
};

// Found by googletest through its argument type, so a failing test prints the name of the look and
// not its bytes.
void PrintTo(const Look& look, std::ostream* stream) {
    *stream << look.name;
}

class PlayLooks : public PlayTest, public testing::WithParamInterface<Look> {
protected:
    PlayLooks() {
        logIn({.framePixels = GetParam().pixels});
        game().getPreference()->setGameEffectLevel(GetParam().level);
        // Gives the user every piece whose tag ends with the set's suffix and wears it in the slot
        // of its type. If two pieces share a type, the later one in the map is worn. A type
        // without a slot makes at() throw.
        for (const auto& [id, equip] : *stores().getEquipCache()->getEquipsAllInOneMap()) {
            if (equip.getTag().ends_with(GetParam().set)) {
                user().getUserEquipIdsMutable().push_back(id);
                user().getCurrentEquipMutable().at(static_cast<std::size_t>(equip.getType())) = id;
            }
        }
    }

    void shoot(const std::string& what) { screenshot("play_" + what + "_" + GetParam().name); }

    /// 0 when there is no such capture.
    float captureWidth(const std::string& layer) const {
        const auto* capture = scene()->findDescendant<engine::RenderTexture>(layer + "_capture");
        return capture ? capture->getTexture()->getSize().width : 0;
    }
};

// Goes through one side completely before the other, so the result is the first match on its side
// and not necessarily the earliest in the song. The reference points into the chart and must not
// outlive it.
template <class Predicate>
const NoteEvent2& firstNote(const Chart& chart, Predicate wanted) {
    for (const EOperationSide side : kBothSides) {
        if (const auto note = std::ranges::find_if(chart.notes(side), wanted); note != chart.notes(side).end()) {
            return **note;
        }
    }
    throw std::runtime_error("the chart has no such note");
}

TEST_P(PlayLooks, ADenseChart) {
    openFreePlay(*this, kDensestChart, {1, 4, 7});
    settle();
    shoot("start_panel");
    EXPECT_EQ(captureWidth("dynamic_resolution"), GetParam().stageWidth);
    EXPECT_EQ(captureWidth("FlowerFade"), GetParam().budWidth);
    EXPECT_EQ(captureWidth("FlowerUpper"), GetParam().lightWidth);
    for (int press = 0; press < 3; ++press) {
        tap("add_speed");
    }
    startSong(*this);

    const Chart& chart = player().chart();
    const auto& hold =
        firstNote(chart, [](auto* note) { return note->isHoldStart() && note->m_operationFlowerBorn == 1; });
    const auto& chain = firstNote(chart, [](auto* note) { return note->isTurn(); });
    const double feverMs = chart.feverEvents().at(0)->m_fTimeInMs;
    // The map sorts the moments by time, which playTo needs because the song only goes forward,
    // and where the hold and the chain lie depends on the chart.
    const std::map<double, const char*> moments = {{1000, "bonus"},
                                                   {feverMs - 3000, "dense"},
                                                   {hold.m_fTimeInMs + 250, "hold"},
                                                   {chain.m_fTimeInMs - 200, "chain"},
                                                   {feverMs + 3000, "fever"}};
    Fingers fingers(player());
    for (const auto& [timeMs, name] : moments) {
        playTo(fingers, timeMs);
        shoot(name);
    }
    EXPECT_EQ(score().badAndMissCount(), 0);
    EXPECT_TRUE(logged("enterFever"));

    // The fingers stop playing after the last picture, so the notes that follow are missed until
    // the life is used up.
    waitFor("button_reborn", 60);
    settle();
    shoot("revive");
}

TEST_P(PlayLooks, ATeachingGate) {
    openGate(1, 6);
    startSong(*this);
    const NoteEvent2& hold =
        firstNote(player().chart(), [](auto* note) { return note->isHoldStart() && note->m_fTimeInMs > 5000; });
    Fingers fingers(player());
    playTo(fingers, hold.m_fTimeInMs + 100);
    shoot("teaching");
    EXPECT_TRUE(showsText("This flower leaves a trail."));
    const engine::Node* hand =
        scene()->findDescendant(hold.m_operationSide == EOperationSide_Left ? "handleft" : "handright");
    EXPECT_LT(hand->getPosition().distance(hold.m_vPosition), 60);
    EXPECT_NEAR(hand->getScale(), 0.8, 0.01) << "it presses";
    const float screenWidth = UIUtils::getScreenDesignSize().width;
    for (const char* name : {"handleft", "handright"}) {
        const engine::Node* shown = scene()->findDescendant(name);
        // The box is in the coordinates of the parent, so its corners are converted before they
        // are compared with the screen.
        const engine::Rect box = shown->getBoundingBox();
        const engine::Node& parent = *shown->getParent();
        EXPECT_GE(parent.convertToWorldSpace(box.origin).x, 0) << name;
        EXPECT_LE(parent.convertToWorldSpace({box.maxX(), box.minY()}).x, screenWidth) << name;
    }
}

// On Low the bud layer has half the width of the screen and the light layer a quarter; on High
// they have the full width and half. A stage width of 0 expects no such capture at all. The names
// become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , PlayLooks,
    testing::Values(Look{"low", {1136, 640}, Preference::EffectLevel_Low, "_garden", 568, 568, 284},
                    Look{"high", {1136, 640}, Preference::EffectLevel_High, "_garden", 0, 1136, 568},
                    Look{"low_4x3", {1024, 768}, Preference::EffectLevel_Low, "_moon", 512, 512, 256},
                    Look{"high_4x3", {1024, 768}, Preference::EffectLevel_High, "_moon", 0, 1024, 512},
                    Look{"high_wide", {2040, 918}, Preference::EffectLevel_High, "_garden", 1020, 2040, 1020}),
    [](const auto& look) { return look.param.name; });

}  // namespace
