#pragma once

#include "Scenes/Game/Skill/SkillActionChange.h"

namespace Zavel::Scenes::Game::Skill {

// A change of only the smallest blocks it receives: they light up at the animation's event 0,
// and only they change; every received block is unmarked at the end.
class SkillActionTivna01 : public SkillActionChange {
public:
    static constexpr int SelectMinEventId = 0;

    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void BeforeEndAction(SkillActionPlay& play) override;
    void SkillAnimationEvent(int index) override;
};

}  // namespace Zavel::Scenes::Game::Skill
