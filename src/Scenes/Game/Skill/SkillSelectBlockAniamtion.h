#pragma once

#include "Scenes/Game/Skill/SkillSelectBlockBase.h"

namespace Zavel::Scenes::Game::Skill {

// Takes the blocks that the moving animation targets sweep over, in a disc or a ring around
// each target, scaled with the target.
class SkillSelectBlockAniamtion : public SkillSelectBlockBase {
public:
    static constexpr float verticalRadiusMax = 2.0f;
    static constexpr float verticalScaleTransMin = 2.0f;
    static constexpr float verticalScaleTransMax = 12.0f;
    static constexpr float horizonRadiusMax = 2.0f;
    static constexpr float horizonScaleTransMin = 4.0f;
    static constexpr float horizonScaleTransMax = 35.0f;
    static constexpr float circleScaleTransRate = 1.0f;

    void Init(SkillSelectHost& skill, const MainSkillParam::SkillGameParam& param) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void Select(Blocks::BlockManager& blockManager, Blocks::BlockList& blockList,
                SkillSelectReceiver& skillAction) override;

private:
    const SkillSelectParamBlockAnimation* record() const;

    float selectRadius = 0.0f;
    float unSelectRadius = 0.0f;
    engine::Ref<engine::SceneObject> scaleTrans;
};

}  // namespace Zavel::Scenes::Game::Skill
