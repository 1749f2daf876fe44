#pragma once

#include <optional>
#include <vector>

#include "Scenes/Game/Skill/SkillActionChange.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

// Splits the drawn size into random parts, one per received block, and grows each block by its
// part; no block changes character.
class SkillActionBrena01 : public SkillActionChange {
public:
    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void BeforeEndAction(SkillActionPlay& play) override;

    // `totalParts` parts of at least 1 each, adding up to `totalValue` (at least `totalParts`):
    // the rest is handed out a unit at a time on coin flips, round the parts in turn.
    static std::vector<int> Split(int totalValue, int totalParts, engine::Random& random);

private:
    void procChangeSize(Blocks::BlockObject& block, int size);

    // Its own generator, seeded from the play's seed, so that a replayed play splits alike.
    std::optional<engine::Random> random;
};

}  // namespace Zavel::Scenes::Game::Skill
