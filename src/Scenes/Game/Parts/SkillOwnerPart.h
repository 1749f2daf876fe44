#pragma once

#include <vector>

#include "Scenes/Game/Skill/SkillActionHost.h"
#include "Scenes/Game/Skill/SkillSelectHost.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

namespace Skill {
class SkillMainProc;
}

// What one skill of the play offers its selection and action: its indexes, its animation's
// target points and node, its effect pools, the board's block limit, whether its movie plays,
// and the drawing orders of its target blocks.
class SkillOwnerPart : public engine::Component,
                       public Skill::SkillSelectHost,
                       public Skill::SkillActionHost {
public:
    // `blockSelectSortingOrder` is the band of the skill's targets (InvalidOrder: their own).
    void Bind(Skill::SkillMainProc& skill, int blockLimit,
              GameSortingOrder blockSelectSortingOrder);

    // Both hosts.
    int CharaIndex() const override;
    int BlockLimit() const override { return blockLimit; }

    // SkillSelectHost.
    const std::vector<engine::Ref<engine::SceneObject>>& Targets() const override;
    engine::SceneObject* AnimationNode() const override;
    engine::SceneObject* PlayEffect(int number, engine::Vec3 localPosition) override;
    void SelectSkillTarget(Blocks::BlockObject& block) override;

    // SkillActionHost.
    int SceneCardIndex() const override;
    bool IsMoviePlay() const override;
    Effect::EffectObject* CreateEffect(int index, engine::Vec3 position,
                                       const Blocks::BlockObject* follow) override;
    void SelectSkillTarget(Blocks::BlockObject& block, bool isSelect) override;
    void SetSkillBaseSortingOrder(Blocks::BlockObject& block, GameSortingOrder order) override;

private:
    engine::Ref<Skill::SkillMainProc> skill;
    int blockLimit = 0;
    GameSortingOrder blockSelectSortingOrder = GameSortingOrder::InvalidOrder;
};

}  // namespace Zavel::Scenes::Game
