#pragma once

#include <optional>
#include <string_view>

#include "engine/core/scene_loader.h"

namespace Zavel::App {

// The developer's start options, each of which opens a scene of its own in place of the
// splash. No road and no scene change leads to these scenes.
struct DeveloperStart {
    // The options, for the usage text.
    static constexpr std::string_view LayoutTest = "--layout-test";

    static bool IsOption(std::string_view argument);
    // Registers the scene `option` names and returns its index to open first; nothing for an
    // argument that is no such option.
    static std::optional<int> RegisterScene(std::string_view option, engine::SceneLoader& scenes);
};

}  // namespace Zavel::App
