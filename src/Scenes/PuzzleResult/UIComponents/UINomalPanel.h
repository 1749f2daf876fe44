#pragma once

#include <string>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The result's stage panel with the stage map's character silhouette.
class UINomalPanel : public engine::Component {
public:
    // The image stays off until the silhouette arrives; the load counts on `checker`.
    void Init(const std::string& stagemapId, Zavel::Common::Utility::LoadChecker* checker);

    engine::Ref<engine::Image> stagemapImage;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        stagemapImage = map.Remap(stagemapImage);
    }
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
