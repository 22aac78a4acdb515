#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "play/chart/NoteEvent2.h"
#include "play/effects/FxSet.h"

namespace water {
class RippleSprite;
}
struct PlayNodes;

/// Answers touches and judgements with the particle effects of the worn set, and with ripples in the background.
/// Points are on the play layer. A cue that the set lacks starts nothing and returns nothing.
class PlayCues {
public:
    using Effect = std::shared_ptr<Fx>;
    using Side = EOperationSide;
    using Vec2 = engine::Vec2;

    struct Ripple {
        float height;
        float radius;
    };

    PlayCues(const FxSet& set, const PlayNodes& nodes, water::RippleSprite& ripple)
        : _set(set), _nodes(nodes), _ripple(ripple) {}

    void playScreenFreeClickFx(Vec2 point);

    // Only the newest few of these stay on each side.
    void playScreenClickFx_Blue(Vec2 point, Side side) { onScreen("screen_blue_click", point, side); }
    void playScreenClickFx_Red(Vec2 point, Side side) { onScreen("screen_red_click", point, side); }
    void playScreenClickFx_Green(Vec2 point, Side side) { onScreen("screen_green_click", point, side); }
    void playScreenClickFx_Purple(Vec2 point, Side side) { onScreen("screen_purple_click", point, side); }
    Effect playScreenLongTouchingFX_Blue(Vec2 point, Side side) {
        return onScreen("screen_blue_long_touching", point, side);
    }
    Effect playScreenLongTouchingFX_Red(Vec2 point, Side side) {
        return onScreen("screen_red_long_touching", point, side);
    }
    Effect playScreenLongTouchingFX_Yellow(Vec2 point, Side side) {
        return onScreen("screen_yellow_long_touching", point, side);
    }
    void playScreenLongEndFx_Blue(Vec2 point, Side side) { onScreen("screen_blue_long_end", point, side); }
    void playScreenLongEndFx_Red(Vec2 point, Side side) { onScreen("screen_red_long_end", point, side); }
    void playScreenLongEndFx_Yellow(Vec2 point, Side side) { onScreen("screen_yellow_long_end", point, side); }

    // Where the note's lane crosses the judge line, in the note's colour.
    void playBottomFx_Click(const NoteEvent2& note);
    Effect playBottomFx_Long(const NoteEvent2& hold);

    /// A dent at the point and a few more around it.
    void playRippleStart(Vec2 point, Ripple ripple);
    /// One dent somewhere near the point.
    void playRippleDoing(Vec2 point, Ripple ripple);

    // A slot may be empty.
    static void moveFx(const Effect& slot, Vec2 point);
    /// Lets the effect's particles die out, and empties the slot.
    static void removeFx_New(Effect& slot);
    /// The same for a plain node, which fades out.
    static void removeFX(engine::Ref<engine::Node>& slot, float seconds);

private:
    Effect start(std::string_view name, engine::Node& layer, int zOrder, Vec2 point) const;
    Effect onScreen(std::string_view name, Vec2 point, Side side);
    void limitFxNum(const Effect& effect, Side side);
    void dent(Vec2 point, Ripple ripple);

    const FxSet& _set;
    const PlayNodes& _nodes;
    water::RippleSprite& _ripple;
    /// The oldest first.
    PerSide<std::deque<Effect>> _screenEffects;
};
