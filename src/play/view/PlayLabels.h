#pragma once

#include <string>

#include "engine/text/Label.h"

/// A centred text in the game's font.
engine::Ref<engine::Label> playLabel(std::string text, float fontSize, engine::Color color);
/// The same in white with a black outline.
engine::Ref<engine::Label> outlinedLabel(std::string text, float fontSize, float outlineWidth);

/// "15%" for 0.155.
std::string percentText(float factor);
