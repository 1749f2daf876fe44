#pragma once

#include "Scenes/Game/Skill/SkillSelectBase.h"

namespace Zavel::Scenes::Game::Skill {

// Works on the animation's points rather than on blocks: each target as it switches on hands
// its share of the drawn count to the action.
class SkillSelectTransAnimation : public SkillSelectBase {
public:
    void Prepare(Blocks::BlockManager& blockManager) override;
    void Select(Blocks::BlockManager& blockManager, Blocks::BlockList& blockList,
                SkillSelectReceiver& skillAction) override;

private:
    int selectNum = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
