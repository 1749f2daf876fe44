#pragma once

namespace Zavel::Scenes::Game {

class GameCharaInfo;
class GameManager;
class GameParam;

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
    // The skill of a character or scene card (-1 when it has none), as its bar's button names it.
    virtual int GetCharaSkillIndex(int charaIndex) const = 0;
    virtual int GetSceneCardSkillIndex(int sceneCardIndex) const = 0;
    // A spent skill's button does nothing; an always-on scene card's cannot trigger it.
    virtual bool IsNotUse(int skillIndex) const = 0;
    virtual bool IsAlwaysSkill(int sceneCardIndex) const = 0;
};

}  // namespace Zavel::Scenes::Game
