#pragma once

#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// Deletes the blocks it receives in one go as the move ends, each scored as the record says.
class SkillActionDelete : public SkillActionBase {
public:
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void EndAction(SkillActionPlay& play) override;
};

}  // namespace Zavel::Scenes::Game::Skill
