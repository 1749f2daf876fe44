#pragma once

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Skill/MainSkillParam.h"
#include "Scenes/Game/Skill/SkillSelectHost.h"
#include "Scenes/Game/Skill/SkillSelectReceiver.h"

namespace Zavel::Scenes::Game::Blocks {
class BlockManager;
}

namespace Zavel::Scenes::Game::Skill {

// A skill's block selection strategy, paced by the skill animation's targets; this base is also
// the strategy of SkillSelect::None, which selects nothing.
class SkillSelectBase {
public:
    virtual ~SkillSelectBase() = default;

    virtual void Init(SkillSelectHost& skill, const MainSkillParam::SkillGameParam& param);
    virtual void Final() {}
    // The start of every move: per-move state is reset and lists are drawn.
    virtual void Prepare(Blocks::BlockManager& blockManager);
    // Every frame while the skill animation plays.
    virtual void Select(Blocks::BlockManager&, Blocks::BlockList&, SkillSelectReceiver&) {}
    // Once, when the animation has stopped.
    virtual void AnimationEndSelect(Blocks::BlockManager&, Blocks::BlockList&,
                                    SkillSelectReceiver&) {}
    virtual void SkillAnimationEvent(int) {}

    int TargetIndex() const { return targetIndex; }

protected:
    // The shared list shuffle: every position swaps with one drawn from the whole list.
    virtual void shuffle(Blocks::BlockList& list);
    static void priority(Blocks::BlockList& list, Blocks::BlockObject* block);
    static void exclusion(Blocks::BlockList& list, Blocks::BlockObject* block);
    // Consumes the next target when it has switched on; at most one per call.
    bool checkTargetActive();
    // The just consumed target's share of allNum; the first allNum % targets take one more.
    int getOneTargetNum(int allNum) const;
    // Server counts are unbounded: a drawn count is kept within 0 and the board's block limit.
    int clampCount(int count) const;

    SkillSelectHost* skill = nullptr;
    const MainSkillParam::SkillGameParam* param = nullptr;
    int targetIndex = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
