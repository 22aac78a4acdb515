#pragma once

#include <functional>
#include <string>

#include "net/client/Callbacks.h"

/// The callback of a box in which only the yes has an effect.
StatusCallback ifYes(std::function<void()> onYes);

/// Puts a question in the confirm box. `onYes` may be empty, and can outlive its screen: wrap it in `whileAlive`.
void askPlayer(const std::string& question, std::function<void()> onYes);

/// Floats a line over the scene.
void showHint(const std::string& text);
