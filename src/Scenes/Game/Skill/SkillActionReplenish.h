#pragma once

#include "Scenes/Game/Skill/SkillActionTimed.h"

namespace Zavel::Scenes::Game::Skill {

// For a while the board is flooded with refill blocks, explosions optionally held back; at the
// end the far blocks vanish and the held explosions are armed again.
class SkillActionReplenish : public SkillActionTimed<SkillActionBase> {
public:
    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager&, Blocks::BlockObject&, int) override {}
    void StartActive(SkillActionPlay& play) override;

protected:
    void endMainAction(SkillActionPlay& play) override;

private:
    const SkillActionParamReplenish& replenishParam() const {
        return record<SkillActionParamReplenish>();
    }
};

}  // namespace Zavel::Scenes::Game::Skill
