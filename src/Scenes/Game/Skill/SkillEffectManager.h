#pragma once

#include <vector>

#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Blocks {
class BlockObject;
}

namespace Zavel::Scenes::Game::Skill {

// A skill's effects: one pool per effect template of its animation, the index being the effect
// number. Its owner steps, pauses and finalises it.
class SkillEffectManager : public Effect::EffectManagerBase {
public:
    // A manager of one pool per template under `parent`, its pools built.
    static SkillEffectManager* Make(
        engine::SceneObject& parent,
        const std::vector<engine::Ref<Effect::EffectObject>>& templates);

    // Effect `index` at a local position, following `follow` when given; none for an index
    // without a pool.
    Effect::EffectObject* CreateEffect(int index, engine::Vec3 localPosition,
                                       const Blocks::BlockObject* follow = nullptr);
    int PoolNum() const { return TemplateNum(); }
};

}  // namespace Zavel::Scenes::Game::Skill
