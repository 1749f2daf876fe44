#pragma once

#include <array>
#include <memory>
#include <string>

#include "Common/Utility/CryptoBool.h"
#include "Scenes/Game/Skill/ManagedSkill.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillAnimationOwner.h"
#include "Scenes/Game/Skill/SkillEffectManager.h"
#include "Scenes/Game/Skill/SkillGauge.h"
#include "Scenes/Game/Skill/SkillInfo.h"
#include "Scenes/Game/Skill/SkillMovie.h"
#include "Scenes/Game/Skill/SkillState.h"
#include "Scenes/Game/State/StateFunc.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Blocks {
class BlockObject;
}
namespace Zavel::Scenes::Game::Effect {
class EffectObject;
}

namespace Zavel::Scenes::Game::Skill {

class SkillGameHost;

// The frame of one skill of the play: its identity, gauge, animation copy and effect pools, and a
// five-state
// machine (wait, prepare, move wait, move, active) whose phases subclasses fill.
class SkillBase : public engine::Component, public SkillAnimationOwner, public ManagedSkill {
public:
    SkillBase();
    ~SkillBase() override;

    // Copies the card's animation under the skill's object (hidden until the move) and enters
    // Wait.
    void Init(int index, SkillGameHost* host, const SkillInfo::Param& param,
              const engine::SceneObject* movieAnimation, const SkillMovie::MovieData& movieData);
    void Final() override;
    void SetState(State newState) override;
    State CurrentState() const override { return state; }
    void UpdateState(float dt) override;
    void StartSkillMove() override;

    virtual bool IsAlways() const { return false; }
    bool IsAlwaysSkill() const override { return IsAlways(); }
    void SetPause(bool pause) override;
    bool IsAddGauge() const override { return !IsNotUse(); }
    bool IsNotUse() const override { return isNotUse.Value(); }
    void SetNotUse(bool notUse) override { isNotUse.Value(notUse); }
    SkillGauge& Gauge() override { return gauge; }
    const SkillGauge& Gauge() const override { return gauge; }

    // The phases, run by the state objects.
    virtual void InitSkill() {}
    virtual void FinalSkill() {}
    virtual void StartSkill() {}
    virtual void EndSkill() {}
    virtual void UpdateSkill(float) {}
    virtual void StartActive() {}
    virtual void EndActive() {}
    void ForceEndActive() override {}
    virtual void UpdateActive(float) {}
    void SkillAnimationEvent(int) override {}

    void AddGauge(int value);
    void AddGaugeRate(float rate);
    void SetGaugeRate(float rate);
    float GetGaugeRate() const { return gauge.Rate(); }

    int SkillIndex() const { return skillIndex; }
    int CharaIndex() const { return skillInfoParam.charaIndex; }
    int SceneCardIndex() const { return skillInfoParam.sceneCardIndex; }
    int SkillLv() const { return skillInfoParam.skillLv; }
    const MainSkillParam::SkillGameParam& SkillParam() const { return skillInfoParam.skillParam; }
    bool IsCharaSkill() const { return skillInfoParam.IsCharaSkill(); }
    bool IsMovieEnabled() const;
    bool IsSkillMove() const { return state == State::MoveWait || state == State::Move; }
    bool IsSkillActive() const { return state == State::Active; }
    bool IsPause() const { return isPause; }
    bool IsMoviePlay() const;
    SkillAnimationBase* Animation() const { return skillAnimation.Get(); }
    // The skill's effect pools, one per effect template of its animation; null without one.
    SkillEffectManager* EffectManager() const { return effectManager.Get(); }
    // Effect `index` at a local position, following `follow` when given; none for an index
    // without a pool or a skill without an animation.
    Effect::EffectObject* CreateEffect(int index, engine::Vec3 localPosition,
                                       const Blocks::BlockObject* follow);

    void PlaySkillSE(int number) override;
    void PlaySkillVoiceSeq() override;

    // The preparation task of a cut-in; stepped by the frame loop, not by the skill's update.
    engine::Task coSkillPrepare();

protected:
    SkillGameHost* Host() const { return host; }
    void setMovieSkillProperty(bool isMovie);
    // The animation is hidden again with its movies; the board draws as usual.
    void cleanUp();
    // Seconds of the end wait: true once the summed frame time since the animation ended
    // reaches it; frozen while paused.
    bool waitEnd();
    bool waitMovieAnimation() const;
    bool waitAnimationEnded() const;

private:
    void skillCommon();

    State state = State::Wait;
    SkillState* stateMachine = nullptr;
    std::array<std::unique_ptr<SkillState>, 5> stateMachineList;
    engine::Ref<SkillAnimationBase> skillAnimation;
    engine::Ref<SkillEffectManager> effectManager;
    SkillGauge gauge;
    float endTimer = 0;
    float frameTime = 0;
    SkillGameHost* host = nullptr;
    StateFunc<> readyMovieAnimation;
    bool isPause = false;
    Zavel::Common::Utility::CryptoBool isNotUse{false};
    SkillInfo::Param skillInfoParam;
    int skillIndex = -1;
};

}  // namespace Zavel::Scenes::Game::Skill
