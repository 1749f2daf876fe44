#pragma once

#include <string>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents {

// The played card's picture at the top of the result.
class UICharaPanel : public engine::Component {
public:
    // The picture stays off until the card's medium picture arrives, counted on `checker`.
    void Init(const std::string& charaCardId, Zavel::Common::Utility::LoadChecker* checker);

    engine::Ref<engine::Image> stagemapImage;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        stagemapImage = map.Remap(stagemapImage);
    }
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents
