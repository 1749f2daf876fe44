#pragma once

#include "Scenes/Game/Skill/SkillSelectBlockRandomBase.h"

namespace Zavel::Scenes::Game::Skill {

// A shuffled, sorted and filtered list of blocks; each handed-out block may take the free
// blocks around it along.
class SkillSelectBlockRandom : public SkillSelectBlockRandomBase {
public:
    static constexpr engine::Vec3 priorityPositionCenter{0.0f, 0.0f, 0.0f};

    void Prepare(Blocks::BlockManager& blockManager) override;

protected:
    void selectBlockCallback(Blocks::BlockObject& block, Blocks::BlockManager& blockManager,
                             SkillSelectReceiver& skillAction) override;

private:
    void lottery(Blocks::BlockManager& blockManager, const SkillSelectParamBlockRandom& p);

    float selectRadius = 0.0f;
};

}  // namespace Zavel::Scenes::Game::Skill
