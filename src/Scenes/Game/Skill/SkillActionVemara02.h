#pragma once

#include <array>

#include "Scenes/Game/Skill/SkillActionChange.h"

namespace Zavel::Scenes::Game::Skill {

// The change, then the blocks each of the animation's two targets reached are deleted as one
// chain of the player's: target 0's in the order they were reached, target 1's the other way
// round.
class SkillActionVemara02 : public SkillActionChange {
public:
    static constexpr int TargetNum = 2;

    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void BeforeEndAction(SkillActionPlay& play) override;

    const Blocks::BlockList& SelectBlockList(int target) const {
        return selectBlockList[static_cast<std::size_t>(target)];
    }

protected:
    // No size is drawn for this action, so sizes never change.
    void procChangeSize(Blocks::BlockManager&, Blocks::BlockObject&) override {}

private:
    void chain(Blocks::BlockManager& blockManager, const Blocks::BlockList& list, bool reverse);

    std::array<Blocks::BlockList, TargetNum> selectBlockList;
    bool isReportedTarget = false;
};

}  // namespace Zavel::Scenes::Game::Skill
