#pragma once

#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Scenes::Game::Effect {
class EffectObject;
}
namespace Zavel::Scenes::Game::Blocks {
class BlockObject;
}

namespace Zavel::Scenes::Game::Skill {

// What an action needs of the skill that owns it.
class SkillActionHost {
public:
    virtual ~SkillActionHost() = default;

    // The owner's character index; -1 for a scene-card skill.
    virtual int CharaIndex() const = 0;
    // The owner's scene-card index; -1 for a character's skill.
    virtual int SceneCardIndex() const = 0;
    virtual bool IsMoviePlay() const = 0;
    // The most blocks the board holds.
    virtual int BlockLimit() const = 0;
    // Effect `index` of the skill's pool at a board position, following `follow` when given;
    // null when the pool has no such effect.
    virtual Effect::EffectObject* CreateEffect(int index, engine::Vec3 position,
                                               const Blocks::BlockObject* follow) = 0;
    // The block draws in front as a target of the skill, or no longer.
    virtual void SelectSkillTarget(Blocks::BlockObject& block, bool isSelect) = 0;
    virtual void SetSkillBaseSortingOrder(Blocks::BlockObject& block, GameSortingOrder order) = 0;
    // The skill animation's own node, where a character's action finds its authored settings;
    // null when the skill has none.
    virtual engine::SceneObject* AnimationNode() const { return nullptr; }
};

}  // namespace Zavel::Scenes::Game::Skill
