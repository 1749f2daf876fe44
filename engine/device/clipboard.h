#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device clipboard: the window system's while a window is up (SDL's video subsystem),
// otherwise one kept in memory, so headless runs and tests see what was copied.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
};

}  // namespace engine
