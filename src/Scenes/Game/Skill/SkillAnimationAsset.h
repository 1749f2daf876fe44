#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::Skill {

// A skill animation authored as data: `NAME.json` (orders, effects, movie count, end wait, the
// target points and a character's own settings) beside `NAME.anim` (its motion and events).
class SkillAnimationAsset {
public:
    class Error : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The animation's template, hidden, from the pair of files below `folder`; throws Error
    // naming the file for a missing file or a value it cannot take.
    static engine::SceneObject* Load(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace Zavel::Scenes::Game::Skill
