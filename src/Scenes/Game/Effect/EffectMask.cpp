/*
 * Copies the followed object's rotation onto the sprite mask and its scale onto the whole effect
 * at each step. The base step runs first; it takes over the position and moves the timer to the
 * lifetime if the target is inactive.
 */
#include "Scenes/Game/Effect/EffectMask.h"

#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

void EffectMask::InitTemplateProperty() {
    EffectObject::InitTemplateProperty();
    spriteMask = Owner().GetComponentInChildren<engine::SpriteMask>(true);
}

void EffectMask::SetMaskSprite(engine::SpritePtr sprite) {
    if (engine::SpriteMask* mask = spriteMask.Get()) {
        mask->SetSprite(std::move(sprite));
    }
}

void EffectMask::UpdateProc(float dt) {
    EffectObject::UpdateProc(dt);
    const engine::SceneObject* followed = Target();
    // With no active target the last rotation and scale stay in place.
    if (!followed || !followed->ActiveInHierarchy()) {
        return;
    }
    const engine::Transform& t = followed->GetTransform();
    if (engine::SpriteMask* mask = spriteMask.Get()) {
        mask->Owner().GetTransform().SetRotation(t.Rotation());
    }
    Trans().SetLocalScale(t.LocalScale());
}

void EffectMask::OnCloned(const engine::CloneMap& map) {
    EffectObject::OnCloned(map);
    spriteMask = map.Remap(spriteMask);
}

}  // namespace Zavel::Scenes::Game::Effect
