#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/GachaType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::Gacha::UI {

// The main view's footer: the type switch, whose clip names the type it leads to, and the way
// back. A switch plays its clip behind a touch block and hands on the new type once the clip
// has had `changeTypeFrameTime`; a press while the clip plays is ignored.
class GachaFooter : public engine::Component {
public:
    using GachaType = Zavel::Common::Network::Http::Protocol::Data::GachaType;

    void Initialize(std::function<void(GachaType)> changeGachaTypeHandler,
                    std::function<void()> backButtonHandler);
    // Shows the switch's end state at once.
    void ActivateGachaType(GachaType gachaType);
    GachaType ActiveGachaType() const { return activeGachaType; }

    // Template.
    float changeTypeFrameTime = 0.27f;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> switchButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task changeGachaType(GachaType gachaType);
    // Whether the switch's clip for `gachaType` shown could be played.
    bool playClip(GachaType gachaType);

    GachaType activeGachaType = GachaType::scene;
    std::function<void(GachaType)> changeGachaTypeHandler;
};

}  // namespace Zavel::Scenes::Gacha::UI
