#pragma once

#include "Scenes/Game/Skill/SkillSelectBlockBase.h"

namespace Zavel::Scenes::Game::Skill {

// A fixed number of blocks, judged and shuffled at the start of the move, handed out per target.
class SkillSelectBlockNumber : public SkillSelectBlockBase {
public:
    void Prepare(Blocks::BlockManager& blockManager) override;
    void Select(Blocks::BlockManager& blockManager, Blocks::BlockList& blockList,
                SkillSelectReceiver& skillAction) override;

    const Blocks::BlockList& SelectList() const { return selectList; }

private:
    void judge(const Blocks::BlockList& board, const SkillSelectParamBlockNumber& p);

    Blocks::BlockList selectList;
    std::size_t selectIndex = 0;
    int selectNum = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
