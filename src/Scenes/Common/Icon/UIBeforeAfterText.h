#pragma once

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Icon {

// Two numbers as plain decimal texts; the after one is marked when it differs.
struct BeforeAfterTextData {
    BeforeAfterTextData(int before, int after)
        : beforeText(std::to_string(before)),
          afterText(std::to_string(after)),
          changeAfterColor(before != after) {}
    std::string beforeText;
    std::string afterText;
    bool changeAfterColor;
};

// A value before and after a change, the after one in its own colour when it changed.
class UIBeforeAfterText : public engine::Component {
public:
    void SetTexts(const BeforeAfterTextData& data);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> beforeText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> afterText;
    static constexpr engine::Color ColorBeforeChange{102 / 255.f, 214 / 255.f, 230 / 255.f, 1};
    static constexpr engine::Color ColorAfterChange{0, 88 / 255.f, 102 / 255.f, 1};
    engine::Color beforeColor = ColorBeforeChange;
    engine::Color afterColor = ColorAfterChange;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Icon
