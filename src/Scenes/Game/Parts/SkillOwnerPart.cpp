/*
 * Passes what a skill's selection and action ask for on to the one SkillMainProc given to Bind, so
 * Bind has to come before any call that reads the skill. Only the block limit and the targets'
 * drawing order are held here. Indexes, movie state, animation and effects are fetched from the
 * skill at each call.
 */
#include "Scenes/Game/Parts/SkillOwnerPart.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillMainProc.h"

namespace Zavel::Scenes::Game {

void SkillOwnerPart::Bind(Skill::SkillMainProc& owner, int limit, GameSortingOrder selectOrder) {
    skill = &owner;
    blockLimit = limit;
    blockSelectSortingOrder = selectOrder;
}

int SkillOwnerPart::CharaIndex() const {
    return skill->CharaIndex();
}

int SkillOwnerPart::SceneCardIndex() const {
    return skill->SceneCardIndex();
}

bool SkillOwnerPart::IsMoviePlay() const {
    return skill->IsMoviePlay();
}

const std::vector<engine::Ref<engine::SceneObject>>& SkillOwnerPart::Targets() const {
    // The result is a reference, so a skill without an animation needs an empty list that outlives
    // the call.
    static const std::vector<engine::Ref<engine::SceneObject>> none;
    const Skill::SkillAnimationBase* animation = skill->Animation();
    return animation ? animation->Targets() : none;
}

engine::SceneObject* SkillOwnerPart::AnimationNode() const {
    Skill::SkillAnimationBase* animation = skill->Animation();
    return animation ? &animation->Owner() : nullptr;
}

engine::SceneObject* SkillOwnerPart::PlayEffect(int number, engine::Vec3 localPosition) {
    Effect::EffectObject* effect = skill->CreateEffect(number, localPosition, nullptr);
    return effect ? &effect->Owner() : nullptr;
}

void SkillOwnerPart::SelectSkillTarget(Blocks::BlockObject& block) {
    block.SelectSkillTarget(true);
    // Selecting through this overload also moves the block to the band set by Bind; the overload
    // with a flag leaves the drawing order alone.
    block.SetSkillBaseSortingOrder(static_cast<int>(blockSelectSortingOrder));
}

void SkillOwnerPart::SelectSkillTarget(Blocks::BlockObject& block, bool isSelect) {
    block.SelectSkillTarget(isSelect);
}

void SkillOwnerPart::SetSkillBaseSortingOrder(Blocks::BlockObject& block, GameSortingOrder order) {
    block.SetSkillBaseSortingOrder(static_cast<int>(order));
}

Effect::EffectObject* SkillOwnerPart::CreateEffect(int index, engine::Vec3 position,
                                                   const Blocks::BlockObject* follow) {
    return skill->CreateEffect(index, position, follow);
}

}  // namespace Zavel::Scenes::Game
