#pragma once

#include <functional>
#include <string_view>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Menu {

// One row of the settings menu: its label and the button that runs its action.
class UISettingMenuItem : public engine::Component {
public:
    void Initialize(std::string_view titleMessageId, std::function<void()> buttonAction);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> actionButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Menu
