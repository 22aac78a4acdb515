#pragma once

#include <functional>
#include <string_view>

#include "core/sound/SoundEffectHelper.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

// A tap is a touch that ends on its widget. Each binding replaces the widget's earlier one. Taps on a panel that is
// fading out are ignored, so a double tap never acts twice on a closing panel.

using TapHandler = std::function<void()>;

inline constexpr float kLongPressSeconds = 0.35F;

/// Plays the common button sound, then runs the handler.
void onTap(engine::Widget* widget, TapHandler handler);
void onTap(engine::Widget* widget, EnumSoundEffects sound, TapHandler handler);
void onSilentTap(engine::Widget* widget, TapHandler handler);

/// The same for the widget at a path below the root (see engine/widgets/Lookup.h).
void onTap(engine::Node* root, std::string_view path, TapHandler handler);
void onTap(engine::Node* root, std::string_view path, EnumSoundEffects sound, TapHandler handler);
void onSilentTap(engine::Node* root, std::string_view path, TapHandler handler);

/// A touch that is held runs `held`, and its release is then no tap. A touch that a scrolling view takes over is
/// neither. No sound is played.
void onTapOrLongPress(engine::Widget* widget, TapHandler tapped, TapHandler held);
/// Only the long press, which here also ends when the finger moves.
void onStillLongPress(engine::Widget* widget, TapHandler held);
/// Makes the touch that is on such a widget now neither a tap nor a long press.
void cancelTapOrLongPress(engine::Widget* widget);
