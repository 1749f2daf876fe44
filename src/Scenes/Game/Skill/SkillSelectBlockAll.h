#pragma once

#include "Scenes/Game/Skill/SkillSelectBlockBase.h"

namespace Zavel::Scenes::Game::Skill {

// Takes every free block of its kinds once the animation has ended.
class SkillSelectBlockAll : public SkillSelectBlockBase {
public:
    void Select(Blocks::BlockManager& blockManager, Blocks::BlockList& blockList,
                SkillSelectReceiver& skillAction) override;
    void AnimationEndSelect(Blocks::BlockManager& blockManager, Blocks::BlockList& blockList,
                            SkillSelectReceiver& skillAction) override;
};

}  // namespace Zavel::Scenes::Game::Skill
