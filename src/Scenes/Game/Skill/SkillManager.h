#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Skill/ManagedSkill.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/Skill/SkillInfo.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game {
class GameCharaParam;
class GameSkillGaugeParam;
}  // namespace Zavel::Scenes::Game
namespace Zavel::Scenes::Game::Blocks {
class BlockObject;
class BlockSkillParam;
}  // namespace Zavel::Scenes::Game::Blocks

namespace Zavel::Scenes::Game::Skill {

// The skills of one play by index: builds them, fills their gauges from the board's deletions
// and chains, answers which skill belongs to which card, and holds the records through which
// running skills change the play's rules.
class SkillManager {
public:
    // Makes the skill of one index; the skill creates its gauge with the skill's cost.
    using SkillFactory =
        std::function<std::unique_ptr<ManagedSkill>(int index, const SkillInfo::Param& param)>;

    // `abilityGaugeBonusSum`: the play's summed gauge bonus on explosion, in percent.
    void Init(const SkillInfo& info, const GameSkillGaugeParam& gaugeParam,
              int abilityGaugeBonusSum, const SkillFactory& makeSkill);
    void Final();
    void UpdateState(float dt);
    void SetPause(bool pause);

    void PrepareSkill(int skillIndex);
    void StartSkill(int skillIndex);
    bool IsSkillMove() const;
    bool IsSkillActive() const;
    bool IsSkillActive(int skillIndex) const;
    // Ends the lasting effect of every running triggered skill once play time is over.
    void ForceEndSkill();

    void SetNotUse(int skillIndex);
    bool IsNotUse(int skillIndex) const;
    bool IsCharaSkill(int skillIndex) const { return Param(skillIndex).IsCharaSkill(); }
    int GetCharaIndex(int skillIndex) const { return Param(skillIndex).charaIndex; }
    int GetSceneCardIndex(int skillIndex) const { return Param(skillIndex).sceneCardIndex; }
    bool IsCharaSkillIndex(int skillIndex, int charaIndex) const {
        return Param(skillIndex).IsCharaSkillIndex(charaIndex);
    }
    // The lowest index with that character (or scene card), -1 when none; -1 itself finds the
    // first skill of the other kind, so callers test the index they pass.
    int GetCharaSkillIndex(int charaIndex) const;
    int GetSceneCardSkillIndex(int sceneCardIndex) const;
    bool IsAlwaysSkill(int sceneCardIndex) const;
    bool IsAddGauge(int skillIndex) const;

    void AddGaugeDeleteBlock(Blocks::BlockObject& block);
    void AddGaugeChainBlockList(const std::vector<Blocks::BlockObject*>& blockList);
    void AddGaugeRate(int skillIndex, float percent);
    void SetGaugeRate(int skillIndex, float percent);
    float GetGaugeRate(int skillIndex) const;
    bool IsGaugeMax(int skillIndex) const;
    bool IsGaugeMaxTrigger(int skillIndex) const;
    bool CheckLastBonus() const;
    bool CheckLastBonus(int skillIndex) const { return IsGaugeMax(skillIndex); }
    // How a character's change skill (its own, or the one it borrows) widens the chains of that
    // character's blocks; empty for any other skill.
    Blocks::BlockSkillParam GetBlockSkillParam(
        int charaIndex, const std::vector<GameCharaParam>& charaParams) const;

    const SkillInfo& Info() const { return *skillInfo; }
    int SkillNum() const { return skillNum; }
    SkillActiveInfo& ActiveInfo() { return skillActiveInfo; }
    SkillPassiveInfo& PassiveInfo() { return skillPassiveInfo; }
    const SkillPassiveInfo& PassiveInfo() const { return skillPassiveInfo; }
    ManagedSkill& Skill(int skillIndex) const {
        return *skillFuncs.at(static_cast<std::size_t>(skillIndex));
    }

private:
    const SkillInfo::Param& Param(int skillIndex) const { return skillInfo->GetParam(skillIndex); }
    // The gain a timed skill's rate and exclusions leave of `base`.
    int calcAddGaugeSkillActive(int charaIndex, int base, bool isCharaSkill) const;
    // The skill-side rules: additions only while the gauge may grow.
    void addGauge(int skillIndex, int gauge);

    const SkillInfo* skillInfo = nullptr;
    int skillNum = 0;
    int chainGauge = 0;
    std::vector<std::unique_ptr<ManagedSkill>> skillFuncs;
    SkillActiveInfo skillActiveInfo;
    SkillPassiveInfo skillPassiveInfo;
    std::vector<Zavel::Common::Utility::CryptoInt> deleteSizeAddGauge;
    std::vector<Zavel::Common::Utility::CryptoInt> deleteSizeAddGaugeBySkill;
    Zavel::Common::Utility::CryptoInt abilitySkillGaugeBonusOnExplosion{100};
};

}  // namespace Zavel::Scenes::Game::Skill
