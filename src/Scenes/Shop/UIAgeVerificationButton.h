#pragma once

#include <functional>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Shop {

// One age band of the age dialog: the band and its spending limit, and the button choosing it.
class UIAgeVerificationButton : public engine::Component {
public:
    void Init(const char* ageTextKey, const char* priceTextKey,
              std::function<void()> buttonCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonAgeVerification;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textAge;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textPrice;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Shop
