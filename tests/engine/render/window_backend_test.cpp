#include "engine/render/window_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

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

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* before = std::getenv(name)) {
            saved = before;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> saved;
};

// Without a display the video drivers would print their own failures before the game falls
// back to headless; SDL's video is never started.
TEST(WindowBackend, WithoutADisplayRefusesBeforeStartingVideo) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr), runtime("XDG_RUNTIME_DIR", nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(WindowBackend("test"), RenderError);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace engine
