#pragma once

#include "Scenes/Game/Skill/SkillAction.h"
#include "Scenes/Game/Skill/SkillParamRecord.h"
#include "Scenes/Game/Skill/SkillSelect.h"

namespace Zavel::Scenes::Game::Skill {

// Skills of a play come from the start answers' JSON only, so of the authored skill asset only
// the joined record of one skill is kept.
struct MainSkillParam {
    // One skill's pieces: its gauge size, its kinds and their records.
    class SkillGameParam {
    public:
        void Init(int cost, SkillSelect selectType, SkillSelectRecord selectParam,
                  SkillAction actionType, SkillActionRecord actionParam) {
            this->cost = cost;
            this->selectType = selectType;
            this->selectParam = std::move(selectParam);
            this->actionType = actionType;
            this->actionParam = std::move(actionParam);
        }

        int Cost() const { return cost; }
        SkillSelect SelectType() const { return selectType; }
        const SkillSelectRecord& SelectParam() const { return selectParam; }
        void SelectParam(SkillSelectRecord param) { selectParam = std::move(param); }
        SkillAction ActionType() const { return actionType; }
        const SkillActionRecord& ActionParam() const { return actionParam; }

    private:
        int cost = 0;
        SkillSelect selectType = SkillSelect::None;
        SkillSelectRecord selectParam;
        SkillAction actionType = SkillAction::Absorb;
        SkillActionRecord actionParam;
    };
};

}  // namespace Zavel::Scenes::Game::Skill
