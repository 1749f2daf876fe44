#pragma once

#include <string>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// Turns the blocks it receives into bombs as the animation ends, and makes a bomb at each
// animation point its strategy hands over.
class SkillActionBomb : public SkillActionBase {
public:
    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void SelectTransAction(Blocks::BlockManager& blockManager, engine::Transform& trans) override;
    void BeforeEndAction(SkillActionPlay& play) override;
    void EndAction(SkillActionPlay& play) override;

private:
    const std::string& bombId() const;

    Blocks::BlockList changeList;
    Blocks::BlockList createList;
};

}  // namespace Zavel::Scenes::Game::Skill
