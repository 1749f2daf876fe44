/*
 * Runs one skill through its states and hands each frame to the parts it owns. Init copies the
 * animation, builds effect pools from that copy and creates the state objects; UpdateState then
 * steps the current state object, the effects, the movie wait and the gauge. StartSkillMove
 * reaches the Move state through skillCommon, either at once or when the movie is ready. A skill
 * may have no animation and hence no effects, so the methods test for both before use.
 */
#include "Scenes/Game/Skill/SkillBase.h"

#include <algorithm>

#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillGameHost.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

SkillBase::SkillBase() = default;
SkillBase::~SkillBase() = default;

void SkillBase::Init(int index, SkillGameHost* gameHost, const SkillInfo::Param& param,
                     const engine::SceneObject* movieAnimation,
                     const SkillMovie::MovieData& movieData) {
    skillIndex = index;
    host = gameHost;
    skillInfoParam = param;
    gauge.Init(param.skillParam.Cost());
    if (param.skillAnimation) {
        auto* copy = engine::SceneObject::Instantiate(param.skillAnimation->Owner(), &Owner())
                         ->GetComponent<SkillAnimationBase>();
        copy->Init(this, param.imageId, movieAnimation, movieData);
        copy->SetActive(false);
        skillAnimation = copy;
        // The pools take their templates from the skill's own copy, so the copy has to exist
        // first.
        effectManager = SkillEffectManager::Make(Owner(), copy->EffectTemplates());
    }
    // Only Prepare, Move and Active get an object; the slots of Wait and MoveWait stay null, and
    // no state object is stepped in those states.
    stateMachineList[static_cast<std::size_t>(State::Prepare)] =
        std::make_unique<SkillStatePrepare>();
    stateMachineList[static_cast<std::size_t>(State::Move)] = std::make_unique<SkillStateMove>();
    stateMachineList[static_cast<std::size_t>(State::Active)] =
        std::make_unique<SkillStateActive>();
    SetState(State::Wait);
    // Comes after the change to Wait, so a state chosen inside InitSkill is not overwritten.
    InitSkill();
}

void SkillBase::Final() {
    if (SkillEffectManager* effects = effectManager.Get(); effects && effects->IsInit()) {
        effects->Pools().Final();
    }
    // Leaves the current state while its object still exists, so that EndState runs and
    // stateMachine is null before the objects are destroyed.
    SetState(State::Wait);
    for (auto& object : stateMachineList) {
        object.reset();
    }
    FinalSkill();
}

// Switches in a fixed order: record the new state, end the old object, then start the new one.
// CurrentState() therefore already reports the new state inside EndState.
void SkillBase::SetState(State newState) {
    state = newState;
    if (SkillState* current = stateMachine) {
        // Cleared before EndState, so a SetState made from there does not end the same object
        // twice.
        stateMachine = nullptr;
        current->EndState();
    }
    const auto slot = static_cast<std::size_t>(newState);
    SkillState* next = slot < stateMachineList.size() ? stateMachineList[slot].get() : nullptr;
    // Stored before StartState, so a SetState made from there ends this object properly.
    stateMachine = next;
    if (next) {
        next->StartState(*this);
    }
}

void SkillBase::UpdateState(float dt) {
    // A pause holds everything below, including the wait for a movie to become ready.
    if (isPause) {
        return;
    }
    // Kept for waitEnd(), which takes no time argument and is polled from within the state's step.
    frameTime = dt;
    if (stateMachine) {
        stateMachine->UpdateState(dt);
    }
    if (SkillEffectManager* effects = effectManager.Get()) {
        effects->UpdateState(dt);
    }
    readyMovieAnimation.update(dt);
    // Outside Wait and Active the gauge's record of having been full stands still, so a fill
    // during the move still counts as fresh at the next of these updates.
    if (state == State::Wait || state == State::Active) {
        gauge.Update(dt);
    }
}

void SkillBase::StartSkillMove() {
    SkillAnimationBase* animation = skillAnimation.Get();
    if (animation && animation->MovieCount() > 0) {
        // Polled from UpdateState; until the movie is ready the skill stays in its present state
        // and the fade is not lifted.
        readyMovieAnimation.Set([animation] { return animation->IsMovieReady(); },
                                [this] {
                                    if (host) {
                                        host->SetFadeBack();
                                    }
                                    skillCommon();
                                });
        return;
    }
    skillCommon();
}

void SkillBase::skillCommon() {
    // Each move starts its end wait from zero.
    endTimer = 0;
    if (SkillAnimationBase* animation = skillAnimation.Get()) {
        // Started before entering Move, whose steps poll whether the animation is still playing.
        animation->Play();
    }
    SetState(State::Move);
}

// A skill without movies has nothing to prepare and passes straight to MoveWait.
engine::Task SkillBase::coSkillPrepare() {
    if (IsMovieEnabled()) {
        co_await skillAnimation->PrepareMovie();
    }
    SetState(State::MoveWait);
}

void SkillBase::SetPause(bool pause) {
    isPause = pause;
    if (SkillAnimationBase* animation = skillAnimation.Get()) {
        animation->Pause(pause);
    }
    if (SkillEffectManager* effects = effectManager.Get()) {
        effects->SetPause(pause);
    }
}

Effect::EffectObject* SkillBase::CreateEffect(int index, engine::Vec3 localPosition,
                                              const Blocks::BlockObject* follow) {
    SkillEffectManager* effects = effectManager.Get();
    return effects ? effects->CreateEffect(index, localPosition, follow) : nullptr;
}

void SkillBase::AddGauge(int value) {
    if (IsAddGauge()) {
        gauge.AddGauge(value);
    }
}

// Adds a share of the maximum, with the result held within 0 and 1: at rate 0.5, adding 0.7 gives
// 1.0, a full gauge. A skill marked as not in use is left unchanged.
void SkillBase::AddGaugeRate(float rate) {
    if (IsAddGauge()) {
        gauge.Rate(std::clamp(gauge.Rate() + rate, 0.0f, 1.0f));
    }
}

// Unlike AddGaugeRate, this also applies to a skill marked as not in use.
void SkillBase::SetGaugeRate(float rate) {
    gauge.Rate(std::clamp(rate, 0.0f, 1.0f));
}

bool SkillBase::IsMovieEnabled() const {
    const SkillAnimationBase* animation = skillAnimation.Get();
    return animation && animation->MovieCount() > 0;
}

bool SkillBase::IsMoviePlay() const {
    const SkillAnimationBase* animation = skillAnimation.Get();
    return animation && animation->IsMoviePlay();
}

void SkillBase::PlaySkillSE(int number) {
    if (host) {
        host->PlaySkillSE(CharaIndex(), number);
    }
}

void SkillBase::PlaySkillVoiceSeq() {
    if (host) {
        host->PlaySkillVoiceSeq(CharaIndex());
    }
}

void SkillBase::setMovieSkillProperty(bool isMovie) {
    // Skills without movies never switch the board's drawing, neither on at the start nor off in
    // cleanUp().
    if (host && IsMovieEnabled()) {
        host->SetMovieSkillProperty(isMovie);
    }
}

void SkillBase::cleanUp() {
    if (SkillAnimationBase* animation = skillAnimation.Get()) {
        animation->SetActive(false);
    }
    setMovieSkillProperty(false);
}

// Adds one frame per call, so it must be polled once a frame. With an end wait of 0.5 and frames
// of 0.2 the sum runs 0.2, 0.4, 0.6, and the third call returns true.
bool SkillBase::waitEnd() {
    const SkillAnimationBase* animation = skillAnimation.Get();
    if (!animation || animation->EndWait() <= 0) {
        return true;
    }
    if (isPause) {
        return false;
    }
    if (endTimer < animation->EndWait()) {
        endTimer += frameTime;
    }
    return endTimer >= animation->EndWait();
}

// True when no movie is playing, which includes a skill without an animation, so such a skill is
// not held up.
bool SkillBase::waitMovieAnimation() const {
    const SkillAnimationBase* animation = skillAnimation.Get();
    return !animation || !animation->IsMoviePlay();
}

bool SkillBase::waitAnimationEnded() const {
    const SkillAnimationBase* animation = skillAnimation.Get();
    return !animation || !animation->IsAnimationPlay();
}

}  // namespace Zavel::Scenes::Game::Skill
