#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "Scenes/Game/Skill/SkillActionChange.h"
#include "Scenes/Game/Skill/SkillActionTimed.h"

namespace Zavel::Scenes::Game::Skill {

// For a while the board holds and receives only the chosen characters: every block turns into
// one of them, refills bring only them, and the other chosen characters fill no gauge. At the end
// the far blocks vanish and the near ones take a normal refill character.
class SkillActionJustBlockCount : public SkillActionTimed<SkillActionChange> {
public:
    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void StartActive(SkillActionPlay& play) override;
    void BeforeEndAction(SkillActionPlay& play) override;

    const std::map<int, int>& ChangeCharaMap() const { return changeCharaMap; }

protected:
    void createChangeEffect(Blocks::BlockObject&) override {}
    void endMainAction(SkillActionPlay& play) override;

private:
    const SkillActionParamJustBlockCount& justParam() const {
        return record<SkillActionParamJustBlockCount>();
    }
    void change(SkillActionPlay& play, const std::map<int, int>& charaMap);

    std::vector<int> replenishCharaIndexArray;
    std::set<int> noSkillGaugeUpCharaIndexSet;
    std::map<int, std::int64_t> replaceScoreCharaIndexMap;
    std::map<int, int> changeCharaMap;
};

}  // namespace Zavel::Scenes::Game::Skill
