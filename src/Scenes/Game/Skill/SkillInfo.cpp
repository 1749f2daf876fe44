/*
 * A skill without a template animation, or with a template holding no movies, enables the cut-in.
 */
#include "Scenes/Game/Skill/SkillInfo.h"

#include "Scenes/Game/Skill/SkillAnimationBase.h"

namespace Zavel::Scenes::Game::Skill {

bool SkillInfo::Param::IsEnableCutin() const {
    return !skillAnimation || skillAnimation->MovieCount() < 1;
}

}  // namespace Zavel::Scenes::Game::Skill
