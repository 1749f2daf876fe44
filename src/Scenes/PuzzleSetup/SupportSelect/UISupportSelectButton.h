/*
 * Declares the button component that a support row fills through Init, with the template
 * references it writes to.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

// A support row's select button: its coin price with the coin icon, or the free label.
class UISupportSelectButton : public engine::Component {
public:
    void Init(std::int32_t price, bool isDisabled, std::function<void()> clickCallback,
              Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> selectButton;
    // Init activates this root for an enabled button and the other one for a disabled button,
    // never both.
    engine::Ref<engine::SceneObject> enableButtonRoot;
    engine::Ref<engine::SceneObject> disableButtonRoot;
    // Init hides this image's object at price 0; otherwise the image is disabled and marks where
    // the loaded coin icon is fitted.
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> priceText;

protected:
    // Moves the five template references to the clone's own objects.
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
