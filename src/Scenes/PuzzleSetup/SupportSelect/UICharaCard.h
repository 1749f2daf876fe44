#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

// A support's card in the list: picture, frame and block, with an overlay when it cannot be
// chosen.
class UICharaCard : public engine::Component {
public:
    void Init(const std::string& charaId,
              Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade frameGrade,
              bool isDisabled, Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<engine::Image> disabledCardImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> disabledCardMessageText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
