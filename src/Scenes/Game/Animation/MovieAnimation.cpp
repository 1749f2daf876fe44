/*
 * Hands a movie held in memory to the engine's player and shows its frames on a mesh. The calls go
 * in order: Init with the bytes, Prepare, then Play, with IsPlayEnd polled for the finish. Showing
 * is separate from playing: SetActive switches only the mesh and leaves the player as it is.
 */
#include "Scenes/Game/Animation/MovieAnimation.h"

#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Game::Animation {

void MovieAnimation::Init(std::vector<std::uint8_t> data) {
    // Only stores the bytes; the player does not get them until Prepare.
    movieData = std::move(data);
}

void MovieAnimation::Prepare() {
    engine::MovieComponent* movie = controller.Get();
    if (!movie) {
        return;
    }
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) {
        // The callback receives the surface as a plain Component. The static_cast holds because
        // that surface is the MeshRenderer passed alongside it; a surface of another type needs
        // its own callback.
        movie->SetSurface(*mesh, [](engine::Component& target, const engine::TexturePtr& frame) {
            static_cast<engine::MeshRenderer&>(target).SetTexture(frame);
        });
    }
    movie->Player().SetData(movieData);
    movie->Player().Prepare();
}

bool MovieAnimation::Play() {
    if (engine::MovieComponent* movie = controller.Get()) {
        movie->Player().Start();
    }
    // True even when there is no movie component, so the result does not tell whether playback
    // began.
    return true;
}

void MovieAnimation::Stop() {
    if (engine::MovieComponent* movie = controller.Get()) {
        movie->Player().Stop();
    }
}

void MovieAnimation::Pause(bool pause) {
    if (engine::MovieComponent* movie = controller.Get()) {
        movie->Player().Pause(pause);
    }
}

bool MovieAnimation::IsPlayEnd() const {
    engine::MovieComponent* movie = controller.Get();
    return movie && movie->Player().IsFrameAvailable() &&
           movie->Player().State() == engine::MovieState::PlayEnded;
}

void MovieAnimation::SetActive(bool active) {
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) {
        mesh->SetEnabled(active);
    }
}

void MovieAnimation::SetSortingOrder(int order) {
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) {
        mesh->SetSortingOrder(order);
    }
}

void MovieAnimation::SetSortingLayer(std::string_view layerName) {
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) {
        mesh->SetSortingLayerName(layerName);
    }
}

void MovieAnimation::SetSortingLayer(int layerId) {
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) {
        mesh->SetSortingLayerId(layerId);
    }
}

void MovieAnimation::OnCloned(const engine::CloneMap& map) {
    // The clone has to play through its own component and draw on its own mesh, not the source's.
    controller = map.Remap(controller);
    meshRenderer = map.Remap(meshRenderer);
}

}  // namespace Zavel::Scenes::Game::Animation
