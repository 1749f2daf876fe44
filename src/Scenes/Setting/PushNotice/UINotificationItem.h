/*
 * Declares a two-button switch that reports its state together with the notice type it was given.
 * The buttons and the label come from the template, and Initialize must run before taps mean
 * anything, as it connects the buttons and stores the callback.
 */
#pragma once

#include <functional>
#include <string_view>

#include "Scenes/Setting/PushNotice/PushNotificationType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIToggleButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::PushNotice {

// One notice switch: an on and an off button that act as a pair, one of them always selected.
class UINotificationItem : public engine::Component {
public:
    using OnSwitch = std::function<void(PushNotificationType, bool isOn)>;

    void Initialize(PushNotificationType type, bool isOn, std::string_view titleMessageId,
                    OnSwitch onSwitch);
    // Sets both halves together, so the pair can't end up with one half that takes taps and one
    // that doesn't.
    void SetNotificationObjectInteractable(bool interactable);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIToggleButton> onButton;
    engine::Ref<Zavel::Common::UIComponents::UIToggleButton> offButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onTapped(Zavel::Common::UIComponents::UIToggleButton& tapped);

    // Handed back with each reported change, so one callback can serve several items.
    PushNotificationType type = PushNotificationType::All;
    OnSwitch onSwitch;
};

}  // namespace Zavel::Scenes::Setting::PushNotice
