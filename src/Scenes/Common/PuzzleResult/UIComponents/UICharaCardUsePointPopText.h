#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// One reason's pop text over the use-point gauge: "reason +points", rising and fading.
class UICharaCardUsePointPopText : public engine::Component {
public:
    // Runs `finishCallback` when the text's clip has ended; a skip never shortens it.
    engine::Task PlayAnimation(std::string typeText, std::int32_t usePoint,
                               std::function<void()> finishCallback);

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> getUsePointText;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        getUsePointText = map.Remap(getUsePointText);
    }
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
