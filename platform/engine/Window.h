#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// The surface that frames are drawn on, with its OpenGL ES 2.0 context. The whole design area is stretched over the
/// picture, which keeps the shape that the window had when it opened: a window resized later shows it as large as fits,
/// with black bars beside it, as the screens were laid out for that shape. With `SDL_VIDEODRIVER=offscreen` it needs no
/// display.
class Window {
public:
    /// Takes the context attributes from the current application. Null, with the reason logged, on failure.
    static std::unique_ptr<Window> create(const std::string& title, Size framePixels);
    /// Gives the system layer the window's settings and starts its video, which changes those settings as it starts.
    /// SDL's own threads (the sound device's) read them unguarded, so the program calls this before any of them starts;
    /// `create` calls it too. Only the first call does anything.
    static void startSystem();

    struct Native;
    explicit Window(std::unique_ptr<Native> native);
    ~Window();

    /// In pixels.
    Size getFrameSize() const;
    /// As the user or the desktop may do.
    void setFrameSize(Size pixels);
    /// The part of the frame that the picture fills, in pixels from the bottom left.
    Rect getPictureArea() const;

    /// Hands waiting touches and keys to the director, and minimising and restoring to the application. Closing the
    /// window ends the director.
    void pollEvents();
    /// Shows the frame just drawn.
    void present();

private:
    std::unique_ptr<Native> _native;
};

}  // namespace engine
