#pragma once

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Common::UIComponents {
class UIFlowingObject;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Friend {

// A player's profile title; a tap scrolls a title wider than its frame through it.
class ProfileTitle : public engine::Component, public engine::PointerClickHandler {
public:
    // Empty: no title. Otherwise the message-master text of the id.
    void SetProfileTitle(const std::string& profileTitleId);
    void OnPointerClick(engine::PointerEvent& event) override;

    // Found on the same object when the title starts.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> profileTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIFlowingObject> flowingObject;

protected:
    void OnStart() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Friend
