/*
 * Spends a drawn count on the animation's targets. Preparation reads the count from the skill's
 * record and clamps it; each Select call then takes the current target's share and passes it to
 * the action as that many separate calls, all at the target's transform.
 */
#include "Scenes/Game/Skill/SkillSelectTransAnimation.h"

namespace Zavel::Scenes::Game::Skill {

void SkillSelectTransAnimation::Prepare(Blocks::BlockManager& blockManager) {
    SkillSelectBase::Prepare(blockManager);
    // When the record does not convert and p is null, 0 goes through the same clamp.
    const auto* p = RecordAs<SkillSelectParamTransAnimation>(param->SelectParam());
    selectNum = clampCount(p ? p->GetSelectNum() : 0);
}

void SkillSelectTransAnimation::Select(Blocks::BlockManager& blockManager, Blocks::BlockList&,
                                       SkillSelectReceiver& skillAction) {
    if (!checkTargetActive()) {
        return;
    }
    // targetIndex counts from one, so target 1 is read from slot 0.
    engine::SceneObject* target = skill->Targets()[static_cast<std::size_t>(targetIndex - 1)].Get();
    if (!target) {
        return;
    }
    const int k = getOneTargetNum(selectNum);
    for (int i = 0; i < k; ++i) {
        skillAction.SelectTransAction(blockManager, target->GetTransform());
    }
    skill->PlayEffect(0, target->GetTransform().LocalPosition());
}

}  // namespace Zavel::Scenes::Game::Skill
