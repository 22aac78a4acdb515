/*
 * Binds touches on widgets to handlers. The path variants look the widget up first, the variants
 * with a sound wrap their handler and pass it to onSilentTap, and the handlers run through
 * runUnlessClosing. A long press is a named timer on the widget: the start of a touch schedules
 * it, and while it is still scheduled the touch is undecided.
 */
#include "scenes/helpers/Taps.h"

#include "engine/widgets/Lookup.h"
#include "net/client/Callbacks.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr std::string_view kLongPressTimer = "longPress";

void runUnlessClosing(const engine::Widget* sender, const TapHandler& handler) {
    // This is asked when the tap or the timer fires, not when it is bound, since the panel may
    // have begun to close in between.
    if (!UIUtils::isFadingOut(sender)) {
        callIfSet(handler);
    }
}

void beginLongPress(engine::Widget* widget, const TapHandler& held) {
    widget->scheduleOnce(
        kLongPressTimer, [widget, held](float) { runUnlessClosing(widget, held); }, kLongPressSeconds);
}

}  // namespace

void onTap(engine::Widget* widget, TapHandler handler) {
    onTap(widget, EnumSoundEffects_CommonButton, std::move(handler));
}

void onTap(engine::Widget* widget, EnumSoundEffects sound, TapHandler handler) {
    onSilentTap(widget, [sound, handler = std::move(handler)] {
        // The sound belongs to the wrapped handler, so an ignored tap on a closing panel is silent
        // too.
        SoundEffectHelper::playEffect(sound);
        callIfSet(handler);
    });
}

void onSilentTap(engine::Widget* widget, TapHandler handler) {
    widget->setTouchCallback([handler = std::move(handler)](engine::Widget* sender, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Ended) {
            runUnlessClosing(sender, handler);
        }
    });
}

void onTap(engine::Node* root, std::string_view path, TapHandler handler) {
    onTap(engine::child(root, path), std::move(handler));
}

void onTap(engine::Node* root, std::string_view path, EnumSoundEffects sound, TapHandler handler) {
    onTap(engine::child(root, path), sound, std::move(handler));
}

void onSilentTap(engine::Node* root, std::string_view path, TapHandler handler) {
    onSilentTap(engine::child(root, path), std::move(handler));
}

void onTapOrLongPress(engine::Widget* widget, TapHandler tapped, TapHandler held) {
    // The timer is the only state, so the clones of a widget each get their own.
    widget->setTouchCallback(
        [tapped = std::move(tapped), held = std::move(held)](engine::Widget* sender, engine::TouchEvent event) {
            // A release after 0.2 seconds finds the timer still scheduled, stops it and counts as
            // a tap. After 0.5 seconds the timer has already fired at 0.35 and run `held`, so the
            // release does nothing.
            if (event == engine::TouchEvent::Began) {
                beginLongPress(sender, held);
            } else if (event != engine::TouchEvent::Moved && sender->isScheduled(kLongPressTimer)) {
                // A cancelled touch stops the timer as well, or the long press would still fire
                // after the finger's touch was taken over.
                sender->unschedule(kLongPressTimer);
                if (event == engine::TouchEvent::Ended) {
                    runUnlessClosing(sender, tapped);
                }
            }
        });
}

void onStillLongPress(engine::Widget* widget, TapHandler held) {
    widget->setTouchCallback([held = std::move(held)](engine::Widget* sender, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Began) {
            beginLongPress(sender, held);
        } else {
            // Movement, release and cancelling all end here, so the finger has to rest for the
            // full delay.
            cancelTapOrLongPress(sender);
        }
    });
}

void cancelTapOrLongPress(engine::Widget* widget) {
    // With the timer gone, the release in onTapOrLongPress finds nothing scheduled and does not
    // count as a tap.
    widget->unschedule(kLongPressTimer);
}
