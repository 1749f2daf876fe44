#pragma once

#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Skill/SkillSelectBase.h"

namespace Zavel::Scenes::Game::Skill {

// A strategy that picks blocks of the kinds its parameters name.
class SkillSelectBlockBase : public SkillSelectBase {
public:
    void Init(SkillSelectHost& skill, const MainSkillParam::SkillGameParam& param) override;

protected:
    // Free for this skill: not taken by a skill already, of a kind it may pick, not the
    // exploding last boss, and selectable.
    bool checkSelectBlock(const Blocks::BlockObject& block) const;
    // The free blocks of the board, in board order, into `list`.
    void collectCandidates(const Blocks::BlockManager& blockManager, Blocks::BlockList& list) const;
    // The next block of `list` from `index` on that is still free, and `index` past it; null at
    // the end of the list.
    Blocks::BlockObject* takeNext(const Blocks::BlockList& list, std::size_t& index) const;

    Blocks::EBlockTarget blockTarget{};
};

}  // namespace Zavel::Scenes::Game::Skill
