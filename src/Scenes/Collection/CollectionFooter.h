#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Collection {

// The collection's footer: a switch between the chara-card and the scene-card side, whose
// clip shows the side to come, and the way back.
class CollectionFooter : public engine::Component {
public:
    enum class Mode { CharaCollection = 0, SceneCollection = 1 };

    // The side changes `changeModeFrameTime` after a switch tap, with touches held meanwhile.
    void Initialize(std::function<void(Mode)> changeModeHandler,
                    std::function<void()> backButtonHandler);
    Mode CurrentMode() const { return mode; }

    // Template.
    float changeModeFrameTime = 0.27f;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> switchButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onSwitch();
    engine::Task processChangeCollectionMode(Mode newMode);
    // Whether the clip of `clipMode` could be played.
    bool playClip(Mode clipMode);

    Mode mode = Mode::CharaCollection;
    std::function<void(Mode)> changeModeHandler;
};

}  // namespace Zavel::Scenes::Collection
