#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The clear or failure mark of the result, on its image and on the copy the view's own
// animation moves.
class UIResultIcon : public engine::Component {
public:
    void Init(bool isClear);

    engine::Ref<engine::Image> resultIconImage;
    engine::Ref<engine::Image> animationResultIconImage;
    engine::SpritePtr clearIcon;
    engine::SpritePtr failedIcon;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
