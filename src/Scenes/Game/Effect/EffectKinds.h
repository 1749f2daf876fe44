#pragma once

#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::Effect {

// An effect played by the engine's animator of its object (or of its first child that has one).
class EffectAnimator : public EffectObject {
public:
    void InitTemplateProperty() override;
    void SetPause(bool pause) override;
    void SetAnimatorState(engine::AnimatorKey state);
    void SetTrigger(engine::AnimatorKey trigger);
    void SetFloat(engine::AnimatorKey parameter, float value);
    float GetCurrentAnimatorStateLength() const;
    engine::Animator* GetAnimator() const { return animator.Get(); }

protected:
    // A reused instance starts its animation afresh.
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Animator> animator;
};

// An effect of one sprite.
class EffectSprite : public EffectObject {
public:
    void InitTemplateProperty() override;
    void SetSprite(engine::SpritePtr sprite);
    // Moves the sprite wholly into the visible world.
    void IntoScreen() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

// An effect of particle systems; it lives at least as long as their main durations.
class EffectParticle : public EffectObject {
public:
    void InitTemplateProperty() override;
    void SetPause(bool pause) override;
    bool IsPaused() const;
    void SetPlaybackSpeed(float speed);
    void SetAlpha(float alpha);
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const { return particles; }

protected:
    // A reused instance bursts afresh: the engine plays a system on its first activation only.
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
};

}  // namespace Zavel::Scenes::Game::Effect
