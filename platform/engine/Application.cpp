/*
 * Keeps a plain pointer to the application made last; destroying an older one leaves that pointer
 * alone.
 */
#include "engine/Application.h"

namespace engine {
namespace {
Application* currentApplication = nullptr;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::getCurrent() {
    return currentApplication;
}

}  // namespace engine
