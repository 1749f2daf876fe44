/*
 * Builds a selection and an action from one skill record and runs them as a pair. Steps that
 * concern both reach the selection first and the action second. Select passes the action in as the
 * receiver, so the selection hands its picks straight to it.
 */
#include "Scenes/Game/Skill/SkillSteps.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Skill/SkillActionFactory.h"
#include "Scenes/Game/Skill/SkillSelectFactory.h"

namespace Zavel::Scenes::Game::Skill {

std::unique_ptr<SkillSteps> SkillSteps::Create(Owner owner,
                                               const MainSkillParam::SkillGameParam& param,
                                               GameSortingOrder blockSelectSortingOrder,
                                               const SkillRequireParam* requireParam,
                                               const GameCharaInfo* charaInfo) {
    std::unique_ptr<SkillActionBase> action = MakeSkillAction(param.ActionType());
    // Tested before the selection is made, so an unknown action type returns null with nothing
    // initialised.
    if (!action) {
        return nullptr;
    }
    std::unique_ptr<SkillSelectBase> select = MakeSkillSelect(param.SelectType());
    select->Init(owner.selectHost, param);
    action->Init(owner.actionHost, param, requireParam, charaInfo);
    action->SetBlockSelectSortingOrder(blockSelectSortingOrder);
    // The constructor is private and out of std::make_unique's reach, hence the explicit new.
    return std::unique_ptr<SkillSteps>(
        new SkillSteps(owner.play, std::move(select), std::move(action)));
}

void SkillSteps::Final() {
    select->Final();
    action->Final();
}

void SkillSteps::SkillAnimationEvent(int index) {
    select->SkillAnimationEvent(index);
    action->SkillAnimationEvent(index);
}

void SkillSteps::Prepare() {
    select->Prepare(play.Board());
    action->Prepare(play.Board());
}

void SkillSteps::Select() {
    Blocks::BlockManager& board = play.Board();
    select->Select(board, board.GetBlockList(), *action);
}

void SkillSteps::AnimationEnd() {
    Blocks::BlockManager& board = play.Board();
    // The selection's end step receives the action too, so it runs before the action performs its
    // own end step.
    select->AnimationEndSelect(board, board.GetBlockList(), *action);
    action->AnimationEndAction(play);
}

}  // namespace Zavel::Scenes::Game::Skill
