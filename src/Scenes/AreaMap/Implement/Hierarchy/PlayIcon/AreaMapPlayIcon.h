#pragma once

#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::AreaMap {

// A door on the area map to a mode that is no stage map: pressed it shows its tapped look, and
// lifted on it without a drag it runs its action.
class AreaMapPlayIcon : public engine::Component,
                        public engine::PointerUpHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerExitHandler {
public:
    using IconData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapPlayIconData;
    enum class State { normal = 0, onTap = 1, hide = 2 };

    // The icons of the answer under `layer`, each from its own template, counted on `checker`.
    static void LoadAll(const std::vector<IconData>& playIconList, engine::SceneObject& layer,
                        Zavel::Common::Utility::LoadChecker* checker);

    // Finds its two looks among the template's children by name.
    void Initialize(const IconData& playIconData);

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
};

}  // namespace Zavel::Scenes::AreaMap
