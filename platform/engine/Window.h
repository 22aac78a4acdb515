#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// The surface that frames are drawn on, with its OpenGL ES 2.0 context. The whole design area is stretched over it.
/// With `SDL_VIDEODRIVER=offscreen` it needs no display.
class Window {
public:
    /// Takes the context attributes from the current application. Null, with the reason logged, on failure.
    static std::unique_ptr<Window> create(const std::string& title, Size framePixels);

    struct Native;
    explicit Window(std::unique_ptr<Native> native);
    ~Window();

    /// In pixels.
    Size getFrameSize() const;
    void setFrameSize(Size pixels);

    /// Hands waiting touches and keys to the director, and minimising and restoring to the application. Closing the
    /// window ends the director.
    void pollEvents();
    /// Shows the frame just drawn.
    void present();

private:
    std::unique_ptr<Native> _native;
};

}  // namespace engine
