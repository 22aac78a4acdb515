#include "engine/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GLContext.h"

namespace engine {
namespace {

/// The mouse is finger 0; the fingers of a touch screen follow.
constexpr int kMouseTouchId = 0;

void requestContext(const GLContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// A leak checker takes the software driver's own globals for leaks once it has been unloaded.
void keepSoftwareDriverLoaded() {
    for (const char* driver : {"swrast_dri.so", "libgallium_dri.so", "libEGL_mesa.so.0"}) {
        dlopen(driver, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

/// From shares of the picture, measured from its top left.
Vec2 toDesignPoint(float across, float down) {
    const Size design = Director::getInstance().getDesignSize();
    return {across * design.width, (1 - down) * design.height};
}

Size drawableSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

/// Centred, as large as fits, in whole pixels.
Rect fitted(Size shape, Size frame) {
    if (shape.isEmpty() || frame.isEmpty()) {
        return {{}, frame};
    }
    const float scale = std::min(frame.width / shape.width, frame.height / shape.height);
    const Size size(std::min(std::round(shape.width * scale), frame.width),
                    std::min(std::round(shape.height * scale), frame.height));
    return {{std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)}, size};
}

TouchDispatcher& touches() {
    return Director::getInstance().getTouchDispatcher();
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<std::optional<SDL_FingerID>> fingers;
    bool minimised = false;
    Size pictureShape;

    ~Native() {
        if (context) {
            gl::closeContext();
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void handle(const SDL_Event& event) {
        Director& director = Director::getInstance();
        switch (event.type) {
            case SDL_QUIT:
                director.end();
                break;
            case SDL_WINDOWEVENT:
                handleWindow(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                handleButton(event.button);
                break;
            case SDL_MOUSEMOTION:
                touches().touchMoved(kMouseTouchId, mousePoint(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                handleFinger(event.tfinger);
                break;
            case SDL_TEXTINPUT:
                director.getKeyboard().typeText(event.text.text);
                break;
            case SDL_KEYDOWN:
                if (const auto key = keyOf(event.key.keysym.sym)) {
                    director.getKeyboard().pressKey(*key);
                }
                break;
            default:
                break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        const bool leaves = event.event == SDL_WINDOWEVENT_MINIMIZED;
        const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        Application* application = Application::getCurrent();
        if (!application || !(minimised ? returns : leaves)) {
            return;
        }
        minimised = leaves;
        if (minimised) {
            application->applicationDidEnterBackground();
        } else {
            application->applicationWillEnterForeground();
        }
    }

    Rect pictureArea() const { return fitted(pictureShape, drawableSize(window)); }

    /// From shares of the window, measured from its top left.
    Vec2 windowPoint(float across, float down) const {
        const Size frame = drawableSize(window);
        const Rect picture = pictureArea();
        if (picture.size.isEmpty()) {
            return toDesignPoint(across, down);
        }
        const float fromLeft = across * frame.width - picture.minX();
        const float fromTop = down * frame.height - (frame.height - picture.maxY());
        return toDesignPoint(fromLeft / picture.size.width, fromTop / picture.size.height);
    }

    Vec2 mousePoint(int x, int y) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return windowPoint(static_cast<float>(x) / static_cast<float>(std::max(width, 1)),
                           static_cast<float>(y) / static_cast<float>(std::max(height, 1)));
    }

    void handleButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            touches().touchBegan(kMouseTouchId, mousePoint(event.x, event.y));
        } else {
            touches().touchEnded(kMouseTouchId, mousePoint(event.x, event.y));
        }
    }

    /// Gives each finger the lowest id that is free, as the system's own ids can be any number.
    void handleFinger(const SDL_TouchFingerEvent& event) {
        auto slot = std::find(fingers.begin(), fingers.end(), event.fingerId);
        if (slot == fingers.end()) {
            slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
            slot = slot != fingers.end() ? slot : fingers.emplace(slot);
        }
        const int id = kMouseTouchId + 1 + static_cast<int>(slot - fingers.begin());
        const Vec2 point = windowPoint(event.x, event.y);
        if (event.type == SDL_FINGERDOWN) {
            *slot = event.fingerId;
            touches().touchBegan(id, point);
        } else if (event.type == SDL_FINGERMOTION) {
            touches().touchMoved(id, point);
        } else {
            slot->reset();
            touches().touchEnded(id, point);
        }
    }
};

void Window::startSystem() {
    static std::once_flag started;
    std::call_once(started, [] {
        // A finger must not arrive a second time as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        // Video's start-up adds to the settings too, as it watches some of them. Started here, and held for the rest
        // of the process, it has done so before any thread of SDL's can read them; a window takes a share of its own.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            base::log("no video yet: %s", SDL_GetError());
        }
    });
}

std::unique_ptr<Window> Window::create(const std::string& title, Size framePixels) {
    startSystem();
    auto native = std::make_unique<Native>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const Application* application = Application::getCurrent();
        requestContext(application ? application->getGLContextAttributes() : GLContextAttributes());
        native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(framePixels.width), static_cast<int>(framePixels.height),
                                          SDL_WINDOW_OPENGL);
    }
    if (native->window) {
        native->context = SDL_GL_CreateContext(native->window);
        native->pictureShape = drawableSize(native->window);
    }
    if (!native->context) {
        base::log("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    keepSoftwareDriverLoaded();
    // The director paces the frames; waiting for the display as well would halve the rate after a late frame.
    SDL_GL_SetSwapInterval(0);
    gl::openContext();
    return std::make_unique<Window>(std::move(native));
}

Window::Window(std::unique_ptr<Native> native) : _native(std::move(native)) {}

Window::~Window() = default;

Size Window::getFrameSize() const {
    return drawableSize(_native->window);
}

Rect Window::getPictureArea() const {
    return _native->pictureArea();
}

void Window::setFrameSize(Size pixels) {
    if (pixels == getFrameSize()) {
        return;
    }
    // An offscreen surface cannot grow, so the context moves to a new window.
    SDL_Window* resized =
        SDL_CreateWindow(SDL_GetWindowTitle(_native->window), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(pixels.width), static_cast<int>(pixels.height), SDL_WINDOW_OPENGL);
    if (!resized) {
        base::log("cannot resize the window: %s", SDL_GetError());
        return;
    }
    SDL_GL_MakeCurrent(resized, _native->context);
    SDL_DestroyWindow(std::exchange(_native->window, resized));
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        _native->handle(event);
    }
}

void Window::present() {
    // A window's swap also hands the frame to the driver; an offscreen surface's does nothing, and the software
    // renderer would then keep the commands and textures of every frame drawn since, deleted ones too.
    glFlush();
    SDL_GL_SwapWindow(_native->window);
}

}  // namespace engine
