#pragma once

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// Of the blocks it receives, grows those of the main character and deletes all others.
class SkillActionMainBlockOtherDelete : public SkillActionBase {
public:
    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void BeforeEndAction(SkillActionPlay& play) override;
    void EndAction(SkillActionPlay& play) override;

private:
    Blocks::BlockList deleteList;
    Blocks::BlockList addSizeList;
};

}  // namespace Zavel::Scenes::Game::Skill
