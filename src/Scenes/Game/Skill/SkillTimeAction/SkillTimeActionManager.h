#pragma once

#include <functional>

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Skill/SkillActionHost.h"
#include "Scenes/Game/Skill/SkillActionPlay.h"
#include "Scenes/Game/Skill/SkillTimeAction/WaitForGameSeconds.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Skill::SkillTimeAction {

// The time of a timed skill: a start wait, the fade-in effect, the main effect for the skill's
// own time (the HUD's header and footer bases hidden), the fade-out, and an end wait; the owning
// action is called back as the main phase ends. Each state's work happens on the call after the
// one that entered it, and time that overshoots a wait is not carried into the next.
class SkillTimeActionManager {
public:
    enum class EState : int {
        Invalid = -1,
        Start = 0,
        FadeInBegin = 1,
        FadeIn = 2,
        MainBegin = 3,
        Main = 4,
        FadeOutBegin = 5,
        FadeOut = 6,
        EndBegin = 7,
        End = 8,
    };
    enum class EEffect : int { FadeIn = 0, Main = 1, FadeOut = 2 };
    using EndMainCallback = std::function<void(SkillActionPlay&)>;

    static constexpr float StartWaitTime = 2.0f;
    static constexpr float EffectFedeInHalfTime = 0.9f;
    static constexpr float EffectFedeOutHalfTime = 0.35f;
    static constexpr float EndWaitTime = 0.35f;

    void Init(SkillActionHost& skill, float mainEffectWaitTime);
    void SetEndMainCallback(EndMainCallback callback) { endMainCallback = std::move(callback); }
    void Reset();
    void StartSkillTimeAction();
    void UpdateTime(SkillActionPlay& play, float dt);
    // Every wait has counted up to its time.
    bool IsEndTimeAction() const;
    // One step longer than any wait; later steps finish the sequence.
    void ForceEnd(SkillActionPlay& play);
    void SetPause(bool pause);
    EState State() const { return state; }

private:
    void createEffect(EEffect effect, engine::Ref<Effect::EffectObject>& into, bool front);
    static void forceEnd(engine::Ref<Effect::EffectObject>& effect);

    SkillActionHost* skill = nullptr;
    WaitForGameSeconds startWait;
    WaitForGameSeconds fadeInEffectWaitHalf;
    WaitForGameSeconds mainEffectWait;
    WaitForGameSeconds fadeOutEffectWaitHalf;
    WaitForGameSeconds endWait;
    engine::Ref<Effect::EffectObject> fadeInAnimator;
    engine::Ref<Effect::EffectObject> mainAnimator;
    engine::Ref<Effect::EffectObject> fadeOutFadeAnimator;
    EndMainCallback endMainCallback;
    EState state = EState::Invalid;
    float mainEffectWaitTime = 0.0f;
};

}  // namespace Zavel::Scenes::Game::Skill::SkillTimeAction
