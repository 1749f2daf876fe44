#pragma once

#include <optional>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Skill/SkillActionBase.h"
#include "Scenes/Game/Skill/SkillActionParam.h"

namespace Zavel::Scenes::Game::Skill {

// The base of actions that draw what they do with a list of blocks from the record's kinds:
// take the skill's character, grow, or be deleted as one chain of the player's.
class SkillActionRandom : public SkillActionBase {
public:
    using ERandomActionType = SkillActionParamRandom::ERandomActionType;

protected:
    // One of the record's kinds, drawn evenly; none when the record lists none.
    std::optional<ERandomActionType> lotteryRandomAction() const;
    void procRandom(Blocks::BlockManager& blockManager, ERandomActionType randomAction,
                    const Blocks::BlockList& blockList);
};

}  // namespace Zavel::Scenes::Game::Skill
