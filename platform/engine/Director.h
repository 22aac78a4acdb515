#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Image;
class Keyboard;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class Window;

inline constexpr Size kDefaultDesignSize{1136, 640};

/// Runs the frames: network completions, actions, timers, the change of scene, then drawing. Everything but drawing
/// also works without a window.
class Director {
public:
    static Director& getInstance();
    Director();
    ~Director();

    /// Null until one is set.
    Window* getWindow() const { return _window.get(); }
    void setWindow(std::unique_ptr<Window> window);
    /// The area that nodes are laid out in, whatever the shape of the frame.
    Size getDesignSize() const { return _designSize; }
    void setDesignSize(Size size) { _designSize = size; }
    /// In pixels, the part of the window that the picture fills; the design size while there is no window.
    Size getFrameSize() const;
    double getFrameInterval() const { return _frameIntervalSeconds; }
    void setFrameInterval(double seconds) { _frameIntervalSeconds = seconds; }

    /// Null before the first scene has entered.
    Scene* getRunningScene() const { return _runningScene.get(); }
    /// Takes effect after the updates of the current (or next) frame, so any callback may ask for it.
    void replaceScene(Ref<Scene> scene);

    /// Frames neither update nor draw until `startAnimation`. Fingers that are down are cancelled.
    void stopAnimation();
    /// The time spent stopped is left out of the next frame.
    void startAnimation();
    bool isAnimating() const { return _animating; }
    /// Makes `run` return after the current frame.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    /// Polls, steps, draws and presents at the frame interval until `end`. Each step gets the true elapsed time.
    void run();
    /// One frame of the given length, without drawing.
    void step(float seconds);
    /// Draws the running scene into the window, without presenting it.
    void draw();
    /// Shows what was drawn, as `run` does after each draw. Until then the GL driver may keep every command and
    /// texture that the frame used, even those deleted since.
    void present();
    /// Draws the running scene and reads it back at the frame size; empty without a window.
    Image captureFrame();
    /// Drops the scene, timers, actions, caches and the window, and leaves the director as new.
    void shutDown();

    Scheduler& getScheduler() { return *_scheduler; }
    TouchDispatcher& getTouchDispatcher() { return *_touchDispatcher; }
    Keyboard& getKeyboard() { return *_keyboard; }
    Renderer& getRenderer() { return *_renderer; }

private:
    void enterNextScene();
    void leaveRunningScene();

    std::unique_ptr<Window> _window;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TouchDispatcher> _touchDispatcher;
    std::unique_ptr<Keyboard> _keyboard;
    std::unique_ptr<Renderer> _renderer;
    Ref<Scene> _runningScene;
    Ref<Scene> _nextScene;
    Size _designSize = kDefaultDesignSize;
    double _frameIntervalSeconds = 1.0 / 60;
    /// Draws every picture, waiting for those that are not ready, even in a frame that shows more than a shut cover.
    bool _picturesAtOnce = false;
    bool _animating = true;
    bool _resumed = false;
    bool _ended = false;
};

}  // namespace engine
