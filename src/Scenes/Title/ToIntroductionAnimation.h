#pragma once

#include <functional>

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Title {

// The title's short lead-in to the first-run introduction. Nothing of it shows before `Play`.
class ToIntroductionAnimation : public engine::Component {
public:
    // Plays the "Default" clip and calls `callback` (may be empty) once it has stopped.
    engine::Task Play(std::function<void()> callback);

    // Set by the template.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnStart() override;
    void OnCloned(const engine::CloneMap& map) override {
        animationPlayer = map.Remap(animationPlayer);
    }
};

}  // namespace Zavel::Scenes::Title
