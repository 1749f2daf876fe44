#pragma once

#include "engine/core/rect.h"

namespace engine {

// The device screen in pixels. Headless runs use the game's reference size.
class Screen {
public:
    static int Width();
    static int Height();
    static Rect SafeArea();
    // Set by the backend (window size) or by tests.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
