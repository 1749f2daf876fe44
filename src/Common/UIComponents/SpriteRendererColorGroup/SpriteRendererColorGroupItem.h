#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/draw_observer.h"

namespace Zavel::Common::UIComponents {

// Multiplies its sprite's colour by the group's tint only while a camera draws it, so code
// and animations setting the colour keep working with the untinted value.
class SpriteRendererColorGroupItem : public engine::Component, public engine::DrawObserver {
public:
    void UpdateColor(engine::Color color) { multipleColor = color; }
    engine::Color MultipleColor() const { return multipleColor; }

    void OnWillDraw(engine::Camera& camera) override;
    void OnDrawn(engine::Camera& camera) override;

protected:
    void OnEnable() override { engine::DrawObserver::Register(*this, Owner()); }
    void OnDisable() override { engine::DrawObserver::Unregister(*this); }

private:
    engine::Color multipleColor = engine::Color::White();
    engine::Color baseColor = engine::Color::White();
};

}  // namespace Zavel::Common::UIComponents
