#pragma once

/// Tracks the one GL context, which objects holding GL names may outlive.
namespace engine::gl {

/// Called by the window once its context is current, and before it destroys it.
void openContext();
void closeContext();

/// Differs for every context ever opened; 0 while there is none.
unsigned currentContext();
/// Whether names made under that context are still good.
inline bool isCurrent(unsigned context) {
    return context != 0 && context == currentContext();
}

/// Makes the window the target of drawing and reading.
void bindWindow();

}  // namespace engine::gl
