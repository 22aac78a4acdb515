#pragma once

#include <functional>
#include <string>

/// Puts a question in the confirm box. `onYes` may be empty, and can outlive its screen: wrap it in `whileAlive`.
void askPlayer(const std::string& question, std::function<void()> onYes);

/// Floats a line over the scene.
void showHint(const std::string& text);
