#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

// The title bar of replay mode, in place of the frame: the map's name and the button that ends
// replay mode.
class StageMapReplayFrame : public engine::Component {
public:
    // Made under `layer` from its template; null, reported once, without it.
    static StageMapReplayFrame* Create(engine::SceneObject* layer,
                                       const std::string& titleTextMsgId,
                                       std::function<void()> returnCallback);
    // The finish button runs `returnCallback`, then the replay frame goes.
    void Initialize(const std::string& titleTextMsgId, std::function<void()> returnCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> finishButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageMap
