#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::Contents::PlayData {

// One row of the play data: a caption and its value.
class UIPlayDataListItem : public engine::Component {
public:
    void SetData(const std::string& messageId, const std::string& contentText);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> contentsText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::PlayData
