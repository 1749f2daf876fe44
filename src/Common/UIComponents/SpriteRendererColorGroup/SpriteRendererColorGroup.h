#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace Zavel::Common::UIComponents {

// Hands its tint to every active colour-group item of its tree after the frame's other work.
class SpriteRendererColorGroup : public engine::Component {
public:
    engine::Color color = engine::Color::White();

protected:
    void OnLateUpdate() override;
};

}  // namespace Zavel::Common::UIComponents
