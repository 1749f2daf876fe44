#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Scenes/Game/Animation/SceneCardCutinAnimation.h"
#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Animation {

// The play's four fixed animations, copied from their templates under this object.
class GameAnimation : public engine::Component {
public:
    enum class Kind { Start = 0, End = 1, Fever = 2, SkillCutin = 3 };
    static constexpr int KindCount = 4;

    // One inactive template per kind, set by the game manager's template; the cut-in's is a
    // SceneCardCutinAnimation.
    std::array<engine::Ref<StateMachineAnimation>, KindCount> templates;

    static std::int32_t FeverStartStateNameHash();

    void Init();
    // The fever animation also starts its "Start" state.
    void StartAnimation(Kind kind);
    void EndAnimation(Kind kind);
    bool IsMoveAnimation(Kind kind) const;
    // Restarts the cut-in from its first frame with the card's pictures, name and rarity.
    void StartSkillCutin(engine::TexturePtr textureFrame, engine::TexturePtr textureImage,
                         const std::string& nameMsgId, int rarity);
    void Pause(bool pause);

    StateMachineAnimation* GetAnimation(Kind kind) const {
        return animations[static_cast<std::size_t>(kind)].Get();
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::array<engine::Ref<StateMachineAnimation>, KindCount> animations;
    engine::Ref<SceneCardCutinAnimation> sceneCardCutinAnimation;
};

}  // namespace Zavel::Scenes::Game::Animation
