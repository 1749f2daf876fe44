#pragma once

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The stage map's and the stage's names over the result.
class UIStageNamePanel : public engine::Component {
public:
    // Both are message-master ids.
    void Init(const std::string& stagemapName, const std::string& stageName);

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stagemapNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageNameText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
