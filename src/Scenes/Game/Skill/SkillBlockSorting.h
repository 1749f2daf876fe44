#pragma once

namespace Zavel::Scenes::Game::Skill {

// The board's side of a skill's drawing orders: every block gets a base order while the skill
// acts; InvalidOrder gives each block back its own.
class SkillBlockSorting {
public:
    virtual ~SkillBlockSorting() = default;
    virtual void ChangeBlocksSkillBaseSortingOrder(int order) = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
