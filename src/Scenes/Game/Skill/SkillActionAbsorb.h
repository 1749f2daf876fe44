#pragma once

#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// Deletes the blocks it receives and grows one block of the skill's character, drawn at the
// start of the move, by their total size.
class SkillActionAbsorb : public SkillActionBase {
public:
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void EndAction(SkillActionPlay& play) override;

    const Blocks::BlockObject* AbsorbBlock() const { return absorbBlock; }

private:
    Blocks::BlockObject* absorbBlock = nullptr;
    bool absorbEffect = false;
};

}  // namespace Zavel::Scenes::Game::Skill
