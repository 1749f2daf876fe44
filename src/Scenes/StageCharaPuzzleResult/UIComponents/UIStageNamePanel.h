#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents {

// The mode's name over the result: every character stage shares it.
class UIStageNamePanel : public engine::Component {
public:
    void Init();

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageNameText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents
