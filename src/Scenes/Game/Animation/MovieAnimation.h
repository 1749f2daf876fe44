#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/effects/mesh_renderer.h"
#include "engine/movie/movie_component.h"

namespace Zavel::Scenes::Game::Animation {

// A cut-in movie played from bytes in memory onto a mesh on the same object. The movie
// component and the mesh are set by the template.
class MovieAnimation : public engine::Component {
public:
    engine::Ref<engine::MovieComponent> controller;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Init(std::vector<std::uint8_t> movieData);
    // Hands the bytes to the player, which makes itself ready over the next frames.
    void Prepare();
    bool Play();
    void Stop();
    void Pause(bool pause);
    bool IsReady() const { return true; }
    // Only once a frame has been shown: before that the player's state says nothing of this play.
    bool IsPlayEnd() const;
    void SetActive(bool active);
    void SetSortingOrder(int order);
    void SetSortingLayer(std::string_view layerName);
    void SetSortingLayer(int layerId);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<std::uint8_t> movieData;
};

}  // namespace Zavel::Scenes::Game::Animation
