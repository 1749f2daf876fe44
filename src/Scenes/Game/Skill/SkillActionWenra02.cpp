/*
 * Gives each donut of the skill's animation its own random action and its own list of touched
 * blocks. Init sizes the donut array from the animation's parameter component, and Prepare draws
 * the actions and shows them as looks. While the animation plays, SelectBlockAction files blocks
 * under the donut index it is given. BeforeEndAction must run before EndAction, which deselects
 * the blocks and empties the lists the actions work on.
 */
#include "Scenes/Game/Skill/SkillActionWenra02.h"

#include <algorithm>
#include <string>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Skill/SkillWenra02AnimationParam.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

void SkillActionWenra02::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                              const SkillRequireParam* requireParam,
                              const GameCharaInfo* charaInfo) {
    SkillActionRandom::Init(skill, param, requireParam, charaInfo);
    engine::SceneObject* node = skill.AnimationNode();
    animationParam =
        node ? node->GetComponentInChildren<SkillWenra02AnimationParam>(true) : nullptr;
    // Without the component the array stays empty, so the loop in Prepare never reaches the null
    // animationParam and SelectBlockAction refuses every index.
    donutInfoArray.assign(animationParam ? animationParam->DonutEffectInfos().size() : 0, {});
}

void SkillActionWenra02::Prepare(Blocks::BlockManager&) {
    for (std::size_t i = 0; i < donutInfoArray.size(); ++i) {
        DonutInfo& donut = donutInfoArray[i];
        donut.randomAction = lotteryRandomAction();
        const auto& looks = animationParam->DonutEffectRenderInfos();
        if (donut.randomAction && !looks.empty()) {
            // The action's number doubles as the look's index, held to the last look: with 3
            // looks, action 1 shows look 1 and action 5 shows look 2. The empty test above keeps
            // size() - 1 from wrapping.
            const auto look =
                std::min(static_cast<std::size_t>(*donut.randomAction), looks.size() - 1);
            animationParam->DonutEffectInfos()[i].SetRenderInfo(looks[look]);
        }
    }
}

// A block no donut touched has no list: it is left alone.
void SkillActionWenra02::SelectBlockAction(Blocks::BlockManager&, BlockObject& block,
                                           int animationTargetIndex) {
    if (animationTargetIndex < 0 ||
        animationTargetIndex >= static_cast<int>(donutInfoArray.size())) {
        // Logged once per object, since nothing sets the flag back; later bad indexes are dropped
        // silently.
        if (!isReportedTarget) {
            engine::Log::Error("skill target index without a donut: " +
                               std::to_string(animationTargetIndex));
            isReportedTarget = true;
        }
        return;
    }
    block.SetFlag(BlockObject::EFlags::SkillImpact);
    skill->SelectSkillTarget(block, true);
    donutInfoArray[static_cast<std::size_t>(animationTargetIndex)].selectList.push_back(&block);
}

void SkillActionWenra02::BeforeEndAction(SkillActionPlay& play) {
    for (const DonutInfo& donut : donutInfoArray) {
        if (donut.randomAction) {
            Blocks::BlockList list;
            // The list is copied, so the donut keeps its own for EndAction to deselect.
            list.List() = donut.selectList;
            procRandom(play.Board(), *donut.randomAction, list);
        }
    }
}

void SkillActionWenra02::EndAction(SkillActionPlay&) {
    for (DonutInfo& donut : donutInfoArray) {
        // Donuts without an action are unwound too, because their blocks were selected all the
        // same. The lists hold plain pointers, so the blocks must still exist here.
        for (BlockObject* block : donut.selectList) {
            selectBlock(*block, false);
        }
        donut.selectList.clear();
    }
}

}  // namespace Zavel::Scenes::Game::Skill
