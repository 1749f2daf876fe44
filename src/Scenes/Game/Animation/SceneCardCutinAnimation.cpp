/*
 * Extends the state-machine animation with a card's textures, its name and particles. The
 * particles are gathered on the template, SetInfo fills in the card for each run, and the
 * overrides carry pausing, the moving test and cloning over to these added parts.
 */
#include "Scenes/Game/Animation/SceneCardCutinAnimation.h"

#include "Common/Master/MasterManager.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Animation {

void SceneCardCutinAnimation::InitTemplateProperty() {
    StateMachineAnimation::InitTemplateProperty();
    particles = CollectParticles(Owner());
}

void SceneCardCutinAnimation::SetInfo(engine::TexturePtr textureFrame,
                                      engine::TexturePtr textureImage,
                                      const std::string& nameMsgId) {
    // Each part is optional, and a missing one does not stop the others. The textures are replaced
    // on every call, unlike the name.
    if (engine::MeshRenderer* frame = frameMesh.Get()) {
        frame->SetTexture(std::move(textureFrame));
    }
    if (engine::MeshRenderer* image = imageCharaMesh.Get()) {
        image->SetTexture(std::move(textureImage));
    }
    if (engine::TextMesh* text = textName.Get(); text && !nameMsgId.empty()) {
        text->SetText(
            Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(nameMsgId));
    }
}

void SceneCardCutinAnimation::Pause(bool pause) {
    StateMachineAnimation::Pause(pause);
    // Resuming switches the renderers on again whatever SetEnable chose before the pause.
    SetRendererEnable(!pause);
    PauseParticles(particles, Owner(), pause);
}

bool SceneCardCutinAnimation::IsMove() const {
    if (StateMachineAnimation::IsMove()) {
        return true;
    }
    const engine::Animator* animator = GetAnimator();
    // A caller that polls IsMove right after the start would otherwise take the cut-in for
    // finished before it began.
    return animator && animator->IsActiveAndEnabled() && animator->GetBool(StartTrigger);
}

void SceneCardCutinAnimation::OnCloned(const engine::CloneMap& map) {
    StateMachineAnimation::OnCloned(map);
    frameMesh = map.Remap(frameMesh);
    imageCharaMesh = map.Remap(imageCharaMesh);
    textName = map.Remap(textName);
    for (auto& particle : particles) {
        particle = map.Remap(particle);
    }
}

}  // namespace Zavel::Scenes::Game::Animation
