#pragma once

#include "engine/core/transform.h"

namespace Zavel::Scenes::Game::Blocks {
class BlockManager;
class BlockObject;
}  // namespace Zavel::Scenes::Game::Blocks

namespace Zavel::Scenes::Game::Skill {

// What a skill's action takes from its selection strategy.
class SkillSelectReceiver {
public:
    // The target index of a block not reached by an animation target.
    static constexpr int InvalidAnimationTargetIndex = -1;

    virtual ~SkillSelectReceiver() = default;
    virtual void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                                   int animationTargetIndex) = 0;
    virtual void SelectTransAction(Blocks::BlockManager& blockManager,
                                   engine::Transform& trans) = 0;
    virtual void OnTargetActive(Blocks::BlockManager& blockManager, int targetIndex) = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
