#pragma once

#include <optional>
#include <string>

#include "Scenes/Game/Skill/SkillParamRecord.h"
#include "Scenes/Game/Skill/SkillSelect.h"

namespace Zavel::Scenes::Game::Skill {

// Asset paths of the scene cards' shared skill animations. (Skill parameters come from the
// start answers' JSON, never from authored assets, so no paths are kept for those.)
class SkillLoader {
public:
    static constexpr const char* sceneSkillAnimationData =
        "InBuild/Scenes/Game/Skill/SceneSkillAnimation/select_{0}/skill_animation_{0}";

    // The shared animation of a scene card's skill by its selection; none for the selections
    // that have no shared animation.
    static std::optional<std::string> GetSceneSkillAnimationName(
        SkillSelect selectType, const SkillSelectRecord& selectParam);
};

}  // namespace Zavel::Scenes::Game::Skill
