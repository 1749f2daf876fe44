/*
 * Wraps a clip player and the renderers found under it, so that a clip animation can be played,
 * held and reordered through one component. OnCreate runs Init, which fills both; without a clip
 * player the playback calls change nothing visible and IsMove answers false. The name of the last
 * clip doubles as the sign that something has been played, which Reset and IsMove both require.
 */
#include "Scenes/Game/Animation/LegacyAnimation.h"

#include "Scenes/Game/GameRenderers.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Animation {

void LegacyAnimation::Init() {
    if (!anim) {
        anim = Owner().GetComponent<engine::ClipPlayer>();
    }
    if (engine::ClipPlayer* player = anim.Get()) {
        // Renderers inactive at this moment are left out, and later order, layer and enable calls
        // pass them by even once they become active.
        renderers = FindRenderers(player->Owner(), false);
    }
}

void LegacyAnimation::SetParent(engine::SceneObject* parent) {
    Owner().SetParent(parent, false);
}

void LegacyAnimation::SetActive(bool active) {
    Owner().SetActive(active);
}

void LegacyAnimation::Pause(bool pause) {
    if (engine::ClipPlayer* player = anim.Get()) {
        // This is the same flag SetEnable writes, so Pause(false) after SetEnable(false) turns the
        // player back on while the renderers stay off.
        player->SetEnabled(!pause);
    }
}

void LegacyAnimation::Play(const std::string& clipName) {
    currentAnime = clipName;
    if (engine::ClipPlayer* player = anim.Get()) {
        player->Play(clipName);
    }
}

void LegacyAnimation::Reset() {
    if (engine::ClipPlayer* player = anim.Get(); player && !currentAnime.empty()) {
        player->SetTime(0);
    }
}

bool LegacyAnimation::IsMove() const {
    const engine::ClipPlayer* player = anim.Get();
    return player && !currentAnime.empty() && player->IsPlaying();
}

void LegacyAnimation::SetSortingOrder(int order) {
    for (auto& renderer : renderers) {
        if (engine::Component* r = renderer.Get()) {
            // Each renderer gets the same value, so differences in their authored orders are lost.
            SetRendererSortingOrder(*r, order);
        }
    }
}

void LegacyAnimation::SetSortingLayer(int layerId) {
    for (auto& renderer : renderers) {
        if (engine::Component* r = renderer.Get()) {
            SetRendererSortingLayer(*r, layerId);
        }
    }
}

void LegacyAnimation::SetEnable(bool set) {
    if (engine::ClipPlayer* player = anim.Get()) {
        player->SetEnabled(set);
    }
    for (auto& renderer : renderers) {
        if (engine::Component* r = renderer.Get()) {
            r->SetEnabled(set);
        }
    }
}

void LegacyAnimation::OnCloned(const engine::CloneMap& map) {
    anim = map.Remap(anim);
    // A copy still holding the source's references would reorder or hide the source's renderers.
    for (auto& renderer : renderers) {
        renderer = map.Remap(renderer);
    }
}

}  // namespace Zavel::Scenes::Game::Animation
