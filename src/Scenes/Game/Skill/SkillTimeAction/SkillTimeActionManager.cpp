/*
 * Runs a timed skill as a chain of states stepped by UpdateTime, where each wait is switched on as
 * its state begins and polled until it is over. Init comes first, since it stores the host that
 * creates the effects and sets the wait lengths. StartSkillTimeAction then leaves Invalid, the
 * state in which updates do nothing. Reset goes back to Invalid but keeps the host, the lengths
 * and the callback.
 */
#include "Scenes/Game/Skill/SkillTimeAction/SkillTimeActionManager.h"

#include "Scenes/Game/GameSortingOrder.h"

namespace Zavel::Scenes::Game::Skill::SkillTimeAction {

void SkillTimeActionManager::Init(SkillActionHost& skill, float mainEffectWaitTime) {
    this->skill = &skill;
    this->mainEffectWaitTime = mainEffectWaitTime;
    startWait = WaitForGameSeconds(StartWaitTime);
    fadeInEffectWaitHalf = WaitForGameSeconds(EffectFedeInHalfTime);
    mainEffectWait = WaitForGameSeconds(mainEffectWaitTime);
    fadeOutEffectWaitHalf = WaitForGameSeconds(EffectFedeOutHalfTime);
    endWait = WaitForGameSeconds(EndWaitTime);
    state = EState::Invalid;
}

void SkillTimeActionManager::Reset() {
    for (WaitForGameSeconds* wait :
         {&startWait, &fadeInEffectWaitHalf, &mainEffectWait, &fadeOutEffectWaitHalf, &endWait}) {
        // Clears the count and the active flag only; the length and the pause flag stay as they
        // were.
        wait->Reset();
    }
    state = EState::Invalid;
    fadeInAnimator = {};
    mainAnimator = {};
    fadeOutFadeAnimator = {};
}

void SkillTimeActionManager::StartSkillTimeAction() {
    state = EState::Start;
    startWait.SetActive();
}

// Makes at most one transition per call. With dt 0.5, calls 1 to 4 fill the 2.0 s start wait, call
// 5 creates the fade-in, calls 6 and 7 count to 1.0 against its 0.9 s, and call 8 creates the main
// effect; the extra 0.1 s is dropped.
void SkillTimeActionManager::UpdateTime(SkillActionPlay& play, float dt) {
    switch (state) {
        case EState::Invalid:
            break;
        case EState::Start:
            if (startWait.CheckEnd(dt)) {
                state = EState::FadeInBegin;
            }
            break;
        case EState::FadeInBegin:
            createEffect(EEffect::FadeIn, fadeInAnimator, true);
            fadeInEffectWaitHalf.SetActive();
            state = EState::FadeIn;
            break;
        case EState::FadeIn:
            if (fadeInEffectWaitHalf.CheckEnd(dt)) {
                state = EState::MainBegin;
            }
            break;
        case EState::MainBegin:
            mainEffectWait.SetActive();
            createEffect(EEffect::Main, mainAnimator, false);
            play.SetSkillTimeAction(true);
            state = EState::Main;
            break;
        case EState::Main:
            if (mainEffectWait.CheckEnd(dt)) {
                state = EState::FadeOutBegin;
            }
            break;
        case EState::FadeOutBegin:
            createEffect(EEffect::FadeOut, fadeOutFadeAnimator, true);
            fadeOutEffectWaitHalf.SetActive();
            state = EState::FadeOut;
            break;
        case EState::FadeOut:
            if (fadeOutEffectWaitHalf.CheckEnd(dt)) {
                // The main effect outlasts its own wait and ends only here, while the fade-out
                // effect is still held.
                forceEnd(mainAnimator);
                state = EState::EndBegin;
            }
            break;
        case EState::EndBegin:
            endWait.SetActive();
            // The callback is optional, and it runs while the play's timed-action flag is still
            // set.
            if (endMainCallback) {
                endMainCallback(play);
            }
            play.SetSkillTimeAction(false);
            state = EState::End;
            break;
        case EState::End:
            if (endWait.CheckEnd(dt)) {
                // Both fades are held until the end wait is over, then ended together.
                forceEnd(fadeInAnimator);
                forceEnd(fadeOutFadeAnimator);
                state = EState::Invalid;
            }
            break;
    }
}

// Judged by the waits and not by state, so it stays true after the sequence has returned to
// Invalid, until Reset clears the counts. Before Init the waits have zero length and already count
// as over.
bool SkillTimeActionManager::IsEndTimeAction() const {
    return startWait.CheckEnd() && fadeInEffectWaitHalf.CheckEnd() && mainEffectWait.CheckEnd() &&
           fadeOutEffectWaitHalf.CheckEnd() && endWait.CheckEnd();
}

void SkillTimeActionManager::ForceEnd(SkillActionPlay& play) {
    // With a main time of 5 the step is 5 + 2 + 0.9 + 0.35 + 1 = 9.25 s, which finishes whichever
    // wait is counting. It still moves the sequence by one state only, and a paused wait ignores
    // it.
    UpdateTime(play, mainEffectWaitTime + StartWaitTime + EffectFedeInHalfTime +
                         EffectFedeOutHalfTime + 1.0f);
}

void SkillTimeActionManager::SetPause(bool pause) {
    // Waits that have not started are set too, so one made active during a pause stays frozen.
    for (WaitForGameSeconds* wait :
         {&startWait, &fadeInEffectWaitHalf, &mainEffectWait, &fadeOutEffectWaitHalf, &endWait}) {
        wait->SetPause(pause);
    }
}

// The fades cover the whole screen, so they draw above the board at the fade order; the main
// effect keeps its own.
void SkillTimeActionManager::createEffect(EEffect effect, engine::Ref<Effect::EffectObject>& into,
                                          bool front) {
    // The enum's value is the index given to the host, so EEffect has to keep the order of the
    // skill's effects.
    Effect::EffectObject* made = skill->CreateEffect(static_cast<int>(effect), {}, nullptr);
    into = engine::Ref<Effect::EffectObject>(made);
    if (made && front) {
        made->SetSortingOrder(static_cast<int>(GameSortingOrder::SkillJustBlockCountFade));
    }
}

void SkillTimeActionManager::forceEnd(engine::Ref<Effect::EffectObject>& effect) {
    // Does nothing when the reference yields no effect, as when it was never filled.
    if (Effect::EffectObject* live = effect.Get()) {
        live->ForceEnd();
    }
}

}  // namespace Zavel::Scenes::Game::Skill::SkillTimeAction
