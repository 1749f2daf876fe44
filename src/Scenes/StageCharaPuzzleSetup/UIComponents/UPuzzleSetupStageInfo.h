#pragma once

#include <string>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

// The character stage's block of its setup: the stage's card with the stage's name and what
// the play is for, both fixed texts.
class UPuzzleSetupStageInfo : public engine::Component {
public:
    // The card's picture counts as one load of the checker until it arrives.
    void Init(const std::string& charaCardId, Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> charaStageImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stagemapNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> purposeText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
