#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

class RGame;

/// The game's answers to the engine: launching, pausing and resuming.
class GameApplication : public engine::Application {
public:
    /// Ends the game object and the engine.
    ~GameApplication() override;

    /// Gives the director its window, with the design area stretched over it.
    static bool openWindow(engine::Size framePixels);

    engine::GLContextAttributes getGLContextAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    RGame* _game = nullptr;
};
