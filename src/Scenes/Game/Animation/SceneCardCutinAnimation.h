#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Animation/AnimationParticles.h"
#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "engine/effects/mesh_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/text_mesh.h"
#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Animation {

// The scene card's cut-in: the card frame, its picture and its name over a state-machine
// animation with particles. The three renderers are set by the template.
class SceneCardCutinAnimation : public StateMachineAnimation {
public:
    engine::Ref<engine::MeshRenderer> frameMesh;
    engine::Ref<engine::MeshRenderer> imageCharaMesh;
    engine::Ref<engine::TextMesh> textName;
    // The controller's trigger that sends the card in.
    static constexpr const char* StartTrigger = "start";

    void InitTemplateProperty() override;
    // An empty message id keeps the name shown before.
    void SetInfo(engine::TexturePtr textureFrame, engine::TexturePtr textureImage,
                 const std::string& nameMsgId);
    // Also hides the renderers and holds the particles while paused.
    void Pause(bool pause) override;
    // Also while its start waits for the animator's next step: until then its idle state,
    // which has no clip, reads as ended.
    bool IsMove() const override;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    AnimationParticles particles;
};

}  // namespace Zavel::Scenes::Game::Animation
