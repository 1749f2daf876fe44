/*
 * Moves the centre and both number arrays from the template's objects to the clone's, so a copy
 * changes its own numbers.
 */
#include "Scenes/Game/Skill/SkillGavra01AnimationParam.h"

#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Game::Skill {

void SkillGavra01AnimationParam::OnCloned(const engine::CloneMap& map) {
    centerTrans = map.Remap(centerTrans);
    for (std::size_t i = 0; i < sizeUpNum.size(); ++i) {
        sizeUpNum[i] = map.Remap(sizeUpNum[i]);
        sizeUpNumEffect[i] = map.Remap(sizeUpNumEffect[i]);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
