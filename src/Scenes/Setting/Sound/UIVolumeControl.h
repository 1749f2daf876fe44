#pragma once

#include <functional>

#include "Common/Sounds/SoundVolumeData.h"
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

namespace Zavel::Scenes::Setting::Sound {

// One volume: its step as a number and a gauge, with a minus and a plus button.
class UIVolumeControl : public engine::Component {
public:
    void Initialize(const Zavel::Common::Sounds::SoundVolumeData& data,
                    std::function<void()> onMinus, std::function<void()> onPlus);
    void Redraw(const Zavel::Common::Sounds::SoundVolumeData& data);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemText;
    engine::Ref<engine::Image> gaugeBar;
    engine::Ref<Zavel::Common::UIComponents::UIButton> minusButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> plusButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Sound
