#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Animation {

// A clip animation with the same vocabulary as the state-machine one; its drawing order and
// layer are set absolutely on the renderers that were active when it was made.
class LegacyAnimation : public engine::Component {
public:
    void Init();
    void SetParent(engine::SceneObject* parent);
    void SetActive(bool active);
    // The clip player holds while paused.
    void Pause(bool pause);
    void Play(const std::string& clipName);
    // The last clip played back to its start; nothing before the first play.
    void Reset();
    bool IsMove() const;
    void SetSortingOrder(int order);
    void SetSortingLayer(int layerId);
    void SetEnable(bool set);

protected:
    void OnCreate() override { Init(); }
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::ClipPlayer> anim;
    std::vector<engine::Ref<engine::Component>> renderers;
    std::string currentAnime;
};

}  // namespace Zavel::Scenes::Game::Animation
