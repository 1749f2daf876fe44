/*
 * Drives three ways of showing an effect: an animator, a sprite or particle systems. Each kind
 * caches its components when the template is prepared, and cloning remaps those references so that
 * an instance drives its own parts. Calls that would use an absent component do nothing or return
 * a neutral value. Enabling an animator or particle effect restarts it, which lets a pooled
 * instance be used again.
 */
#include "Scenes/Game/Effect/EffectKinds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

void EffectAnimator::InitTemplateProperty() {
    EffectObject::InitTemplateProperty();
    animator = Owner().GetComponent<engine::Animator>();
    if (!animator) {
        animator = Owner().GetComponentInChildren<engine::Animator>(true);
    }
}

void EffectAnimator::SetPause(bool pause) {
    EffectObject::SetPause(pause);
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(!pause);
    }
}

void EffectAnimator::SetAnimatorState(engine::AnimatorKey state) {
    if (engine::Animator* a = animator.Get()) {
        a->Play(state);
    }
}

void EffectAnimator::SetTrigger(engine::AnimatorKey trigger) {
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(trigger);
    }
}

void EffectAnimator::SetFloat(engine::AnimatorKey parameter, float value) {
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat(parameter, value);
    }
}

float EffectAnimator::GetCurrentAnimatorStateLength() const {
    const engine::Animator* a = animator.Get();
    // Without a controller there is no state to measure, so the length is 0.
    return a && a->Controller() ? static_cast<float>(a->CurrentState(0).length) : 0.0f;
}

void EffectAnimator::OnEnable() {
    engine::Animator* a = animator.Get();
    if (a && a->Controller()) {
        // Replays the state layer 0 reports, from its beginning.
        a->Play(a->CurrentState(0).nameHash, 0, 0);
    }
}

void EffectAnimator::OnCloned(const engine::CloneMap& map) {
    EffectObject::OnCloned(map);
    animator = map.Remap(animator);
}

void EffectSprite::InitTemplateProperty() {
    EffectObject::InitTemplateProperty();
    spriteRenderer = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void EffectSprite::SetSprite(engine::SpritePtr sprite) {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
        r->SetSprite(std::move(sprite));
    }
}

void EffectSprite::IntoScreen() {
    const engine::SpriteRenderer* r = spriteRenderer.Get();
    if (!r) {
        return;
    }
    // The picture may sit off the effect's point (the praise plate rides above its score), so its
    // own rectangle, at the effect's resting scale, is what must stay inside.
    const engine::Rect bounds = r->Bounds();
    const engine::Vec3 scale = Trans().LossyScale();
    // A scale of 0 is replaced by 1 to keep the divisions below finite.
    const float sx = scale.x != 0 ? std::abs(scale.x) : 1.0f;
    const float sy = scale.y != 0 ? std::abs(scale.y) : 1.0f;
    const engine::Vec3 at = Trans().Position();
    // Dividing by the scale gives the extent at scale 1: at scale 0.5, a rectangle 2 wide whose
    // centre lies 1 to the right has offset 1 / 0.5 = 2 and half width 2 / 0.5 / 2 = 2.
    const engine::Vec3 offset{(bounds.x + bounds.width / 2 - at.x) / sx,
                              (bounds.y + bounds.height / 2 - at.y) / sy, 0};
    const engine::Vec3 local = Trans().LocalPosition();
    const engine::Vec3 moved =
        IntoScreenPos(local + offset, bounds.width / sx / 2, bounds.height / sy / 2);
    // The clamp worked on the centre of the picture; taking the offset off again turns the result
    // into the effect's own position.
    Trans().SetLocalPosition(moved - offset);
}

void EffectSprite::OnCloned(const engine::CloneMap& map) {
    EffectObject::OnCloned(map);
    spriteRenderer = map.Remap(spriteRenderer);
}

void EffectParticle::InitTemplateProperty() {
    EffectObject::InitTemplateProperty();
    particles.clear();
    // Starting from the set lifetime lets the particles lengthen it but not shorten it: a lifetime
    // of 1 with systems of 0.5 and 3 becomes 3. A lifetime of -1, which has no end time, becomes
    // finite once a system is found.
    float longest = LifeTime();
    for (engine::ParticleSystem* system :
         Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles.emplace_back(system);
        longest = std::max(longest, system->Duration());
    }
    LifeTime(longest);
}

void EffectParticle::SetPause(bool pause) {
    EffectObject::SetPause(pause);
    for (auto& system : particles) {
        if (engine::ParticleSystem* p = system.Get()) {
            pause ? p->Pause(false) : p->Play(false);
        }
    }
}

// One paused system is enough for the whole effect to count as paused; with no systems the answer
// is false.
bool EffectParticle::IsPaused() const {
    return std::any_of(particles.begin(), particles.end(),
                       [](const auto& system) { return system.Get() && system.Get()->IsPaused(); });
}

void EffectParticle::SetPlaybackSpeed(float speed) {
    for (auto& system : particles) {
        if (engine::ParticleSystem* p = system.Get()) {
            p->SetSimulationSpeed(speed);
        }
    }
}

void EffectParticle::SetAlpha(float alpha) {
    for (auto& system : particles) {
        if (engine::ParticleSystem* p = system.Get()) {
            // The colour is read back first so that the tint survives and just the alpha changes.
            engine::Color c = p->StartColor();
            c.a = alpha;
            p->SetStartColor(c);
        }
    }
}

void EffectParticle::OnEnable() {
    for (auto& system : particles) {
        if (engine::ParticleSystem* p = system.Get()) {
            // Stopped before it is played, so a system still running from the last use begins
            // again.
            p->Stop(false, true);
            p->Play(false);
        }
    }
}

void EffectParticle::OnCloned(const engine::CloneMap& map) {
    EffectObject::OnCloned(map);
    for (auto& system : particles) {
        system = map.Remap(system);
    }
}

}  // namespace Zavel::Scenes::Game::Effect
