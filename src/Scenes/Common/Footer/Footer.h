#pragma once

#include <functional>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::Footer {

// The plain bottom bar of the secondary screens: a left (back) and a centre (confirm) button,
// each shown only when the screen gives it an action.
class Footer : public engine::Component {
public:
    // Loads the footer, counted on `checker`, and hands it over without a parent for the
    // caller to place; a missing template hands over null. Either callback may be empty.
    static void Create(Zavel::Common::Utility::LoadChecker* checker,
                       std::function<void(Footer*)> callback,
                       std::function<void()> leftButtonClickAction,
                       std::function<void()> centerButtonClickAction);
    // As Create, placing the footer under `parent`; a parent gone before the load ends takes
    // no footer.
    static void CreateUnder(Zavel::Common::Utility::LoadChecker* checker,
                            engine::SceneObject& parent,
                            std::function<void()> leftButtonClickAction,
                            std::function<void()> centerButtonClickAction);
    void SetCenterButtonInteractable(bool interactable);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> centerButton;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setButton(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                   std::function<void()> action);
};

}  // namespace Zavel::Scenes::Common::Footer
