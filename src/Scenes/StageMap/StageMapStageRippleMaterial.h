#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/material.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::StageMap {

// The ripple on a scene-card stage's picture. Each frame it puts the material of the chosen
// ripple on its image and writes the ripple's values into it, so that a value the stage changes
// shows at the next frame. Each component keeps its own copy of each material, made on first
// use, so that two stages ripple apart.
class StageMapStageRippleMaterial : public engine::Component {
public:
    enum class RippleType { none = 0, full = 1, circleAuto = 2, circleManual = 3 };

    RippleType Type() const { return rippleType; }
    void ChangeRippleType(RippleType type) { rippleType = type; }
    // Copies made so far, one at most per type.
    std::size_t MaterialCount() const { return materialDictionary.size(); }

    // The template's values, read each frame.
    float circleRippleHeight = 10;
    float circleRippleSpeed = 1;
    float circleRippleCount = 5;
    float circleRippleBright = 10;
    float fullRippleSpeed = 1;
    float fullRipplePower = 0.4f;
    float fullRippleCount = 10;
    float fullRippleBright = 15;
    float manualCircleRippleHeight = 10;
    float manualCircleRippleSpeed = 1;
    float manualCircleRippleCount = 5;
    float manualCircleRippleBright = 10;
    float manualCircleRippleElapseTime = 0;

    engine::Ref<engine::Image> targetImage;

protected:
    void OnCreate() override { apply(); }
    void OnUpdate() override { apply(); }
    void OnCloned(const engine::CloneMap& map) override;

private:
    void apply();
    engine::MaterialPtr materialOf(RippleType type);

    RippleType rippleType = RippleType::full;
    std::map<RippleType, engine::MaterialPtr> materialDictionary;
    RippleType oldRippleType = RippleType::none;
};

}  // namespace Zavel::Scenes::StageMap
