#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {
class BlockObject;
}

namespace Zavel::Scenes::Game::Skill {

// What a selection strategy needs of the skill that owns it.
class SkillSelectHost {
public:
    virtual ~SkillSelectHost() = default;

    // The skill animation's target points, in the order the animation switches them on.
    virtual const std::vector<engine::Ref<engine::SceneObject>>& Targets() const = 0;
    // The owner's character index; -1 for a scene-card skill.
    virtual int CharaIndex() const = 0;
    // The skill animation's own node; null when the skill has none.
    virtual engine::SceneObject* AnimationNode() const = 0;
    // Shows effect `number` of the skill at a board position; null when it has no such effect.
    virtual engine::SceneObject* PlayEffect(int number, engine::Vec3 localPosition) = 0;
    // The most blocks the board holds.
    virtual int BlockLimit() const = 0;
    // Makes a block a target of the skill at once, drawn at the skill's selection order.
    virtual void SelectSkillTarget(Blocks::BlockObject& block) = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
