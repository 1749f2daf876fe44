#include "engine/render/window_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/render_error.h"

namespace engine {
namespace {

// Tests never open a window: with SDL's display-less driver the backend must refuse clearly,
// which is what a run without a display relies on to fall back.
TEST(WindowBackend, RefusesWithoutADisplay) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THROW(WindowBackend("test"), RenderError);
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
}  // namespace engine
