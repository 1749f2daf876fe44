/*
 * Answers with fixed version and identifier strings, and passes pause and quit requests on to the
 * current Runtime.
 */
#include "engine/device/application.h"

#include "engine/core/runtime.h"

namespace engine {

std::string_view Application::Version() {
    return "1.0.0";
}

std::string_view Application::Identifier() {
    return "zavel.linux";
}

void Application::SetPaused(bool paused) {
    Runtime::Current().SetApplicationPaused(paused);
}

void Application::Quit() {
    Runtime::Current().Quit();
}

}  // namespace engine
