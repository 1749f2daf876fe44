/*
 * Drives the move and active phases of a skill by calling its steps object at set moments.
 * StartSkill sets up the waits for the movie and the animation, and UpdateSkill polls them each
 * frame; the animation's end sets up the end wait, which finally enters the state the steps
 * choose. EndSkill and UpdateActive close the two phases.
 */
#include "Scenes/Game/Skill/SkillMainProc.h"

#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillGameHost.h"

namespace Zavel::Scenes::Game::Skill {

void SkillMainProc::SetPause(bool pause) {
    SkillBase::SetPause(pause);
    steps->SetPause(pause);
}

// Takes an always-on skill directly to the state its steps choose, with no animation or movie. For
// other skills it changes nothing and returns false.
bool SkillMainProc::StartAlwaysSkill() {
    if (!steps->IsAlways()) {
        return false;
    }
    steps->Prepare();
    SetState(steps->GetNextState());
    return true;
}

void SkillMainProc::StartSkill() {
    setMovieSkillProperty(true);
    // Prepare runs before the waits are set, so the steps are ready when Select or MovieEndAction
    // is called.
    steps->Prepare();
    skillMovieWaitFunc.Set([this] { return waitMovieAnimation(); },
                           [this] {
                               changeSkillBlockSortingOrder();
                               if (Host()) {
                                   Host()->SetSkillEndMovie();
                               }
                               steps->MovieEndAction();
                           });
    // Holds until the animation has stopped, picking blocks on every frame it still plays.
    procfunc.Set(
        [this] {
            if (waitAnimationEnded()) {
                return true;
            }
            steps->Select();
            return false;
        },
        [this] {
            steps->AnimationEnd();
            resetSkillBlockSortingOrder();
            steps->BeforeEndAction();
            waitFunc.Set([this] { return waitEnd(); }, [this] { SetState(steps->GetNextState()); });
        });
}

void SkillMainProc::EndSkill() {
    steps->EndAction();
    cleanUp();
}

// The end wait is polled before the animation wait, so it first counts on the frame after
// the animation ended.
void SkillMainProc::UpdateSkill(float dt) {
    steps->UpdateAction(dt);
    // Polled before procfunc: if movie and animation end on the same frame, the blocks' order is
    // changed first and reset afterwards, rather than left changed.
    skillMovieWaitFunc.update(dt);
    waitFunc.update(dt);
    procfunc.update(dt);
}

void SkillMainProc::UpdateActive(float dt) {
    steps->UpdateActive(dt);
    // Asked after the steps' own update, so an active phase that runs out on this frame returns to
    // Wait on the same frame.
    if (steps->IsEndActive()) {
        SetState(State::Wait);
    }
}

// Does nothing without an animation or a host; the reset below has the same condition, so the two
// stay paired.
void SkillMainProc::changeSkillBlockSortingOrder() {
    if (SkillAnimationBase* animation = Animation(); animation && Host()) {
        animation->ChangeBlocksSkillBaseSortingOrder(Host()->BlockSorting());
    }
}

void SkillMainProc::resetSkillBlockSortingOrder() {
    if (SkillAnimationBase* animation = Animation(); animation && Host()) {
        animation->ResetBlocksSkillBaseSortingOrder(Host()->BlockSorting());
    }
}

}  // namespace Zavel::Scenes::Game::Skill
