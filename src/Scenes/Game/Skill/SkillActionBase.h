#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/ReplenishBonusSize.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/Skill/MainSkillParam.h"
#include "Scenes/Game/Skill/ManagedSkill.h"
#include "Scenes/Game/Skill/SkillActionHost.h"
#include "Scenes/Game/Skill/SkillActionPlay.h"
#include "Scenes/Game/Skill/SkillSelectReceiver.h"

namespace Zavel::Scenes::Game {
class GameCharaInfo;
}

namespace Zavel::Scenes::Game::Skill {

class SkillRequireParam;

// What a skill does with the blocks its selection hands over. One use runs Prepare, then
// UpdateAction every frame of the move, the selection's calls while the animation plays,
// AnimationEndAction and BeforeEndAction when it stops, and EndAction as the move ends; an
// action whose next state is Active then runs StartActive, UpdateActive until IsEndActive, and
// EndActive. This base does nothing but mark the blocks it receives.
class SkillActionBase : public SkillSelectReceiver {
public:
    using State = ManagedSkill::State;

    virtual bool IsAlways() const { return false; }
    virtual void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                      const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo);
    virtual void Final() {}
    virtual const std::vector<std::string>* GetAddCharas() const { return nullptr; }
    virtual void Prepare(Blocks::BlockManager&) {}
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void SelectTransAction(Blocks::BlockManager&, engine::Transform&) override {}
    void OnTargetActive(Blocks::BlockManager&, int) override {}
    virtual void UpdateAction(SkillActionPlay&, float) {}
    virtual void StartActive(SkillActionPlay&) {}
    virtual void UpdateActive(SkillActionPlay&, float) {}
    virtual void EndActive(SkillActionPlay&) {}
    virtual void ForceEndActive(SkillActionPlay&) {}
    virtual void MovieEndAction(SkillActionPlay&) {}
    virtual void AnimationEndAction(SkillActionPlay&) {}
    virtual void BeforeEndAction(SkillActionPlay&) {}
    virtual void EndAction(SkillActionPlay&) {}
    virtual State GetNextState() const { return State::Wait; }
    virtual bool IsEndActive() const { return true; }
    virtual void SetPause(bool) {}
    virtual bool IsAddGauge() const { return true; }
    void SetBlockSelectSortingOrder(GameSortingOrder order) { blockSelectSortingOrder = order; }
    virtual void SkillAnimationEvent(int) {}

protected:
    // Marks the block as the skill's target, or no longer; while the movie plays it also takes
    // the skill's selection drawing order.
    void selectBlock(Blocks::BlockObject& block, bool isSelect);
    // The skill's effect `index` at the block, following it or left where it showed.
    void effectAt(int index, const Blocks::BlockObject& block, bool follow);
    // Onto the player's list, flagged as no player chain.
    static void addToPlayerList(Blocks::BlockManager& blockManager, Blocks::BlockObject& block);
    // Deletes the player's list at once, as a skill's deletion. A list the board refuses (shorter
    // than a chain) is handed back clean, so that its blocks chain, score and serve skills as
    // before.
    bool deletePlayerList(Blocks::BlockManager& blockManager,
                          const Blocks::ReplenishBonusSize& replenishBonusSize = {});
    // Server counts are unbounded: a drawn count is kept within 0 and the board's block limit.
    int clampCount(int count) const;
    // The record of this action's kind; the converter made it of the class the kind names.
    template <class R>
    const R& record() const {
        static const R fallback{};
        const R* held = RecordAs<R>(param->ActionParam());
        return held ? *held : fallback;
    }

    SkillActionHost* skill = nullptr;
    const MainSkillParam::SkillGameParam* param = nullptr;
    GameSortingOrder blockSelectSortingOrder = GameSortingOrder::InvalidOrder;
};

}  // namespace Zavel::Scenes::Game::Skill
