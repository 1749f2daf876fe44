#pragma once

#include <string>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Scenes::AreaMap {

// A door on the area map to a mode that is no stage map: pressed it shows its tapped look, and
// lifted on it without a drag it runs its action. A newly opened one stays hidden until the
// arrival reveals it.
class AreaMapPlayIcon : public engine::Component,
                        public engine::PointerUpHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerExitHandler {
public:
    using IconData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapPlayIconData;
    enum class State { normal = 0, onTap = 1, hide = 2 };

    // Finds its two looks among the template's children by name; `currentCharaCardId` greets
    // its reveal.
    void Initialize(const IconData& playIconData, const std::string& currentCharaCardId);
    // The reveal: the tapped look for half a second, the card's voice and the open dialog, then
    // the normal look once OK has been pressed.
    engine::Task PlayNewOpen();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    const IconData& PlayIconData() const { return playIconData; }
    State CurrentState() const { return state; }

private:
    void show(State next);

    engine::Ref<engine::SceneObject> normalImage;
    engine::Ref<engine::SceneObject> onTapImage;
    State state = State::hide;
    IconData playIconData;
    std::string currentCharaCardId;
};

}  // namespace Zavel::Scenes::AreaMap
