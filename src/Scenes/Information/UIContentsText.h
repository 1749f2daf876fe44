#pragma once

#include <string_view>

#include "Scenes/Information/InformationUtility.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Information {

// A text block of a notice's body, anchored at the top and placed across by its alignment.
class UIContentsText : public engine::Component {
public:
    void SetText(std::string_view value, ContentsAlignment alignment);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> text;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Information
