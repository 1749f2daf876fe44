/*
 * Feeds block deletions and chains into the skills' gauges and passes frame, pause and state calls
 * on to the skills by index. Both gauge paths take a base gain, let calcAddGaugeSkillActive adjust
 * it by the shared active-skill record, and write through addGauge, which asks the skill whether
 * its gauge may grow. Init has to run first, because the lookups read the skill info it stores and
 * the skills it builds.
 */
#include "Scenes/Game/Skill/SkillManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Blocks/BlockSkillParam.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameSkillGaugeParam.h"
#include "Scenes/Game/Skill/SkillGauge.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;
using Blocks::EBlockType;

namespace {

// Kinds whose skills can widen a block's chains in GetBlockSkillParam. A kind left out gets an
// empty result there, even if its record is a SkillActionParamChange.
constexpr std::array kBlockChangeKinds{
    SkillAction::Change,  SkillAction::Vemara01, SkillAction::Tivna01,
    SkillAction::Ilvy01,  SkillAction::Brena01,  SkillAction::Vemara02,
    SkillAction::Gavra01, SkillAction::Orlea01,  SkillAction::Davren02};

}  // namespace

void SkillManager::Init(const SkillInfo& info, const GameSkillGaugeParam& gaugeParam,
                        int abilityGaugeBonusSum, const SkillFactory& makeSkill) {
    // Only the address is kept, so the info must outlive the use of this manager.
    skillInfo = &info;
    skillNum = info.Count();
    skillActiveInfo.SetDefault();
    skillPassiveInfo.Init(skillNum);
    deleteSizeAddGauge = gaugeParam.InitDeleteSizeAddGauge();
    deleteSizeAddGaugeBySkill = gaugeParam.InitDeleteSizeAddGaugeBySkill();
    chainGauge = gaugeParam.ChainGauge();
    skillFuncs.clear();
    // Skills are appended in index order, which is what lets Skill(i) and Param(i) describe the
    // same skill.
    for (int i = 0; i < skillNum; ++i) {
        skillFuncs.push_back(makeSkill(i, info.GetParam(i)));
    }
    // Stored as a whole percentage: a bonus sum of 20 becomes 120, which AddGaugeDeleteBlock
    // multiplies by and divides by 100.
    abilitySkillGaugeBonusOnExplosion.Value(100 + abilityGaugeBonusSum);
}

void SkillManager::Final() {
    for (auto& skill : skillFuncs) {
        skill->Final();
    }
}

void SkillManager::UpdateState(float dt) {
    for (auto& skill : skillFuncs) {
        skill->UpdateState(dt);
    }
}

void SkillManager::SetPause(bool pause) {
    for (auto& skill : skillFuncs) {
        skill->SetPause(pause);
    }
}

void SkillManager::PrepareSkill(int skillIndex) {
    // SetGaugeRate does not ask IsAddGauge, so the gauge empties even while the skill refuses
    // additions.
    SetGaugeRate(skillIndex, 0);
    Skill(skillIndex).SetState(ManagedSkill::State::Prepare);
}

void SkillManager::StartSkill(int skillIndex) {
    SetGaugeRate(skillIndex, 0);
    Skill(skillIndex).StartSkillMove();
}

bool SkillManager::IsSkillMove() const {
    return std::any_of(skillFuncs.begin(), skillFuncs.end(), [](const auto& skill) {
        const auto state = skill->CurrentState();
        return state == ManagedSkill::State::MoveWait || state == ManagedSkill::State::Move;
    });
}

bool SkillManager::IsSkillActive() const {
    for (int i = 0; i < skillNum; ++i) {
        if (IsSkillActive(i)) {
            return true;
        }
    }
    return false;
}

bool SkillManager::IsSkillActive(int skillIndex) const {
    return Skill(skillIndex).CurrentState() == ManagedSkill::State::Active;
}

void SkillManager::ForceEndSkill() {
    for (auto& skill : skillFuncs) {
        // Always-on skills keep their effect, and skills in a state other than Active are left as
        // they are.
        if (!skill->IsAlwaysSkill() && skill->CurrentState() == ManagedSkill::State::Active) {
            skill->ForceEndActive();
        }
    }
}

void SkillManager::SetNotUse(int skillIndex) {
    Skill(skillIndex).SetNotUse(true);
}

bool SkillManager::IsNotUse(int skillIndex) const {
    return Skill(skillIndex).IsNotUse();
}

int SkillManager::GetCharaSkillIndex(int charaIndex) const {
    for (int i = 0; i < skillNum; ++i) {
        if (Param(i).charaIndex == charaIndex) {
            return i;
        }
    }
    return -1;
}

int SkillManager::GetSceneCardSkillIndex(int sceneCardIndex) const {
    for (int i = 0; i < skillNum; ++i) {
        if (Param(i).sceneCardIndex == sceneCardIndex) {
            return i;
        }
    }
    return -1;
}

bool SkillManager::IsAlwaysSkill(int sceneCardIndex) const {
    const int index = GetSceneCardSkillIndex(sceneCardIndex);
    // The -1 test must come first: Skill(-1) would make at() throw.
    return index != -1 && Skill(index).IsAlwaysSkill();
}

bool SkillManager::IsAddGauge(int skillIndex) const {
    return skillIndex != -1 && Skill(skillIndex).IsAddGauge();
}

// Scene card skills, and character skills while no timed skill is active, keep the base. Otherwise
// an excluded character gets 0 and the rest are scaled and truncated: base 15 at rate 1.5 gives
// 22.
int SkillManager::calcAddGaugeSkillActive(int charaIndex, int base, bool isCharaSkill) const {
    if (!isCharaSkill || !skillActiveInfo.isSkillActive) {
        return base;
    }
    const bool excluded = skillActiveInfo.noSkillGaugeUpCharaIndexSet.contains(charaIndex);
    return static_cast<int>(static_cast<float>(excluded ? 0 : base) *
                            skillActiveInfo.skillGaugeUpRate);
}

void SkillManager::addGauge(int skillIndex, int gauge) {
    ManagedSkill& skill = Skill(skillIndex);
    if (skill.IsAddGauge()) {
        skill.Gauge().AddGauge(gauge);
    }
}

void SkillManager::AddGaugeDeleteBlock(BlockObject& block) {
    const auto& table = block.TestFlag(Blocks::EFlags::SkillImpact) ? deleteSizeAddGaugeBySkill
                                                                    : deleteSizeAddGauge;
    if (!table.empty()) {
        const auto last = static_cast<int>(table.size()) - 1;
        // Sizes beyond the table read its last entry: with 5 entries, a size of 8 reads entry 4.
        const int base = table[static_cast<std::size_t>(std::clamp(block.Size(), 0, last))].Value();
        const int bonus = abilitySkillGaugeBonusOnExplosion.Value();
        for (int i = 0; i < skillNum; ++i) {
            if (!Skill(i).IsAddGauge()) {
                continue;
            }
            const bool isChara = IsCharaSkill(i);
            int gauge = calcAddGaugeSkillActive(block.CharaIndex(), base, isChara);
            if (gauge <= 0) {
                continue;
            }
            if (block.IsExplosion() && bonus > 0) {
                // The product is taken in 64 bits so that it cannot overflow an int; a gain of 22
                // with a bonus of 120 gives 26.
                gauge = static_cast<int>(static_cast<std::int64_t>(gauge) * bonus / 100);
            }
            // A scene card skill gains from a block of any character, a character skill only from
            // its own character's blocks, with the block's own ratio applied.
            if (!isChara) {
                addGauge(i, gauge);
            } else if (block.CharaIndex() == GetCharaIndex(i)) {
                addGauge(i, block.SkillGaugeUpRatioDelete().Calc(gauge));
            }
        }
    }
    // Reset after the loop, so that skills sharing a character all read the same ratio, and
    // outside the table check, so that it also happens when the table is empty.
    block.SkillGaugeUpRatioDelete().Reset();
}

void SkillManager::AddGaugeChainBlockList(const std::vector<BlockObject*>& blockList) {
    if (blockList.empty()) {
        return;
    }
    // A tap on the centre block with one neighbour is not a chain of the player's making.
    if (blockList.size() <= 2 && blockList.back()->IsBlockType(EBlockType::Center)) {
        return;
    }
    for (int i = 0; i < skillNum; ++i) {
        const bool isChara = IsCharaSkill(i);
        const int charaIndex = GetCharaIndex(i);
        const int gauge = calcAddGaugeSkillActive(charaIndex, chainGauge, isChara);
        if (gauge <= 0 || !Skill(i).IsAddGauge()) {
            continue;
        }
        // The chain's gains are summed and reach the gauge as one addition. With a chain gain of
        // 10, four Chara blocks give a scene card skill 40, while a character skill counts just
        // the blocks matching its character.
        int sum = 0;
        for (BlockObject* block : blockList) {
            if (isChara) {
                if (block->IsCharaIndex(charaIndex)) {
                    sum += block->SkillGaugeUpRatioChain().Calc(gauge);
                }
            } else if (block->IsBlockType(EBlockType::Chara)) {
                sum += gauge;
            }
        }
        if (sum > 0) {
            addGauge(i, sum);
        }
    }
    // The ratios are cleared only once the loop over the skills is done, since several skills may
    // read the same block.
    for (BlockObject* block : blockList) {
        block->SkillGaugeUpRatioChain().Reset();
    }
}

void SkillManager::AddGaugeRate(int skillIndex, float percent) {
    ManagedSkill& skill = Skill(skillIndex);
    if (skill.IsAddGauge()) {
        // The percentage is of the full gauge, not of its current fill: 25 lifts 0.5 to 0.75, and
        // 0.9 stops at 1.0. A negative value lowers it, down to 0.
        skill.Gauge().Rate(std::clamp(skill.Gauge().Rate() + percent / 100.0f, 0.0f, 1.0f));
    }
}

void SkillManager::SetGaugeRate(int skillIndex, float percent) {
    Skill(skillIndex).Gauge().Rate(std::clamp(percent / 100.0f, 0.0f, 1.0f));
}

float SkillManager::GetGaugeRate(int skillIndex) const {
    return Skill(skillIndex).Gauge().Rate();
}

bool SkillManager::IsGaugeMax(int skillIndex) const {
    return Skill(skillIndex).Gauge().IsGaugeMax();
}

bool SkillManager::IsGaugeMaxTrigger(int skillIndex) const {
    return Skill(skillIndex).Gauge().IsGaugeMaxTrigger();
}

bool SkillManager::CheckLastBonus() const {
    for (int i = 0; i < skillNum; ++i) {
        if (IsGaugeMax(i)) {
            return true;
        }
    }
    return false;
}

// Looks for the character's own skill first and then for that of its related character; `own`
// remembers which, as the two fill the result differently.
Blocks::BlockSkillParam SkillManager::GetBlockSkillParam(
    int charaIndex, const std::vector<GameCharaParam>& charaParams) const {
    Blocks::BlockSkillParam result;
    int index = GetCharaSkillIndex(charaIndex);
    const bool own = index != -1;
    if (!own) {
        // A negative index turns into a huge slot and fails the bounds check below, which leaves
        // no relation.
        const auto slot = static_cast<std::size_t>(charaIndex);
        const int relation =
            slot < charaParams.size() ? charaParams[slot].RelationSkillCharaIndex() : -1;
        if (relation == -1 || (index = GetCharaSkillIndex(relation)) == -1) {
            return result;
        }
    }
    const auto& skill = Param(index).skillParam;
    if (std::find(kBlockChangeKinds.begin(), kBlockChangeKinds.end(), skill.ActionType()) ==
        kBlockChangeKinds.end()) {
        return result;
    }
    const auto* change = RecordAs<SkillActionParamChange>(skill.ActionParam());
    if (!change || change->kind != SkillActionParamChange::EKind::Chara ||
        !change->isBehaveMyChara) {
        return result;
    }
    if (own) {
        // Ids become character indices in the order of the skill's list, and ids that no character
        // of the play has are dropped: for ids A and X, with only A present at index 2, the chain
        // is {2}.
        std::vector<int> chain;
        for (const std::string& id : change->changeCharas.value_or(std::vector<std::string>{})) {
            for (const GameCharaParam& chara : charaParams) {
                if (chara.CharaId() == id) {
                    chain.push_back(chara.CharaIndex());
                    break;
                }
            }
        }
        result.InitActionChange(std::nullopt, std::move(chain));
    } else {
        // For a borrowed skill the blocks chain with the skill's owner, so the owner's id and
        // index are passed instead of the list of changed characters.
        const int owner = Param(index).charaIndex;
        const auto slot = static_cast<std::size_t>(owner);
        result.InitActionChange(
            slot < charaParams.size() ? std::optional{charaParams[slot].CharaId()} : std::nullopt,
            {owner});
    }
    return result;
}

}  // namespace Zavel::Scenes::Game::Skill
