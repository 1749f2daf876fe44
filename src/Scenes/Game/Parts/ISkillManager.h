#pragma once

namespace Zavel::Scenes::Game {

class GameCharaInfo;
class GameManager;
class GameParam;

namespace Skill {
class SkillInfo;
class SkillManager;
struct SkillPassiveInfo;
}  // namespace Skill
namespace Blocks {
class BlockList;
class BlockManager;
class BlockObject;
}  // namespace Blocks

// What the game manager asks of the play's skills.
class ISkillManager {
public:
    virtual ~ISkillManager() = default;
    virtual void Init(GameManager& manager, const GameParam& gameParam,
                      const GameCharaInfo& charaInfo) = 0;
    virtual void UpdateState(float dt) = 0;
    virtual void SetPause(bool pause) = 0;
    virtual void Final() = 0;
    virtual int SkillNum() const = 0;
    virtual void StartAlwaysSkill(int skillIndex, GameManager& manager,
                                  Blocks::BlockManager* blockManager) = 0;
    // Gauge gains of a tapped block and of a deleted chain.
    // The block's gauge multiplier is spent by the gain.
    virtual void AddGaugeDeleteBlock(Blocks::BlockObject& block) = 0;
    virtual void AddGaugeChainBlockList(const Blocks::BlockList& deleteList) = 0;
    virtual void PrepareSkill(int skillIndex) = 0;
    virtual void StartSkill(int skillIndex) = 0;
    // A skill still acts on the board.
    virtual bool IsSkillMove() const = 0;
    virtual void ForceEndSkill() = 0;

    // Which card a skill belongs to (-1 for none), and its gauge in percent.
    virtual bool IsCharaSkill(int skillIndex) const = 0;
    virtual int GetCharaIndex(int skillIndex) const = 0;
    virtual int GetSceneCardIndex(int skillIndex) const = 0;
    // -1 when the character has no skill.
    virtual int GetCharaSkillIndex(int charaIndex) const = 0;
    virtual int GetSceneCardSkillIndex(int sceneCardIndex) const = 0;
    virtual void SetGaugeRate(int skillIndex, float percent) = 0;
    virtual void AddGaugeRate(int skillIndex, float percent) = 0;
    virtual float GetGaugeRate(int skillIndex) const = 0;
    virtual bool IsGaugeMax(int skillIndex) const = 0;
    // Some gauge is full as the play ends.
    virtual bool CheckLastBonus() const = 0;
    // The passive skills in force, which the manager's callbacks read; none before Init.
    virtual const Skill::SkillPassiveInfo* GetPassiveInfo() const = 0;
    // A spent skill's button does nothing; an always-on scene card's cannot trigger it.
    virtual bool IsNotUse(int skillIndex) const = 0;
    // The skill's gauge still takes what deleted blocks give.
    virtual bool IsAddGauge(int skillIndex) const = 0;
    virtual bool IsAlwaysSkill(int sceneCardIndex) const = 0;
    // The skills as the board's set-up reads them (chain widening, bombs); none before Init or
    // where no real skills run.
    virtual const Skill::SkillManager* PlaySkills() const = 0;
    // Each skill's card as its cut-in shows it; none before Init or where no real skills run.
    virtual const Skill::SkillInfo* GetSkillInfo() const { return nullptr; }
};

}  // namespace Zavel::Scenes::Game
