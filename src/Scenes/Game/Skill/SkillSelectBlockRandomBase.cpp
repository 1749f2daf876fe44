/*
 * Hands out a list that a subclass has drawn, a share for each active target. A subclass's Prepare
 * calls this one first, for the index and the count, and then fills selectList.
 */
#include "Scenes/Game/Skill/SkillSelectBlockRandomBase.h"

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

void SkillSelectBlockRandomBase::Prepare(Blocks::BlockManager& blockManager) {
    SkillSelectBlockBase::Prepare(blockManager);
    selectIndex = 0;
    const auto* p = RecordAs<SkillSelectParamBlockRandomBase>(param->SelectParam());
    selectNum = clampCount(p ? p->GetSelectNum() : 0);
}

void SkillSelectBlockRandomBase::Select(Blocks::BlockManager& blockManager, Blocks::BlockList&,
                                        SkillSelectReceiver& skillAction) {
    if (!checkTargetActive()) {
        return;
    }
    // Comes before the first takeNext, so a subclass can still see selectIndex at 0 and act on the
    // whole list.
    targetActiveCallback(skillAction);
    const int k = getOneTargetNum(selectNum);
    for (int taken = 0; taken < k; ++taken) {
        Blocks::BlockObject* block = takeNext(selectList, selectIndex);
        if (!block) {
            return;
        }
        skillAction.SelectBlockAction(blockManager, *block,
                                      SkillSelectReceiver::InvalidAnimationTargetIndex);
        // Runs after the pick itself has been passed on, so blocks taken around it follow it.
        selectBlockCallback(*block, blockManager, skillAction);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
