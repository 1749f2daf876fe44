#pragma once

#include <vector>

#include "Scenes/Game/Skill/SkillActionRandom.h"

namespace Zavel::Scenes::Game::Skill {

class SkillWenra02AnimationParam;

// Each animated donut of the skill's animation carries an action drawn as the use starts, shown
// by its look, and applies it to the blocks it touched, donut by donut.
class SkillActionWenra02 : public SkillActionRandom {
public:
    struct DonutInfo {
        std::vector<Blocks::BlockObject*> selectList;
        std::optional<ERandomActionType> randomAction;
    };

    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void BeforeEndAction(SkillActionPlay& play) override;
    void EndAction(SkillActionPlay& play) override;

    const std::vector<DonutInfo>& Donuts() const { return donutInfoArray; }

private:
    const SkillWenra02AnimationParam* animationParam = nullptr;
    std::vector<DonutInfo> donutInfoArray;
    bool isReportedTarget = false;
};

}  // namespace Zavel::Scenes::Game::Skill
