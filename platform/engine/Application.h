#pragma once

namespace engine {

/// Bits per channel and buffer that the application asks of the GL context.
struct GLContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// What the host tells the game. Making one registers it as the current application.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Null while there is none.
    static Application* getCurrent();

    virtual GLContextAttributes getGLContextAttributes() const { return {}; }
    /// False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
