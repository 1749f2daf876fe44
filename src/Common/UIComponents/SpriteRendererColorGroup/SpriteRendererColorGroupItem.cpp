/*
 * Tints a sprite just before a camera draws it and puts the untinted colour back afterwards.
 */
#include "Common/UIComponents/SpriteRendererColorGroup/SpriteRendererColorGroupItem.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Common::UIComponents {

void SpriteRendererColorGroupItem::OnWillDraw(engine::Camera& /*camera*/) {
    if (auto* renderer = Owner().GetComponent<engine::SpriteRenderer>()) {
        // Saved afresh for each draw, so tints never pile up: red 0.8 under a tint of 0.5 is drawn
        // at 0.4, then returns to 0.8.
        baseColor = renderer->GetColor();
        renderer->SetColor({baseColor.r * multipleColor.r, baseColor.g * multipleColor.g,
                            baseColor.b * multipleColor.b, baseColor.a * multipleColor.a});
    }
}

void SpriteRendererColorGroupItem::OnDrawn(engine::Camera& /*camera*/) {
    if (auto* renderer = Owner().GetComponent<engine::SpriteRenderer>()) {
        renderer->SetColor(baseColor);
    }
}

}  // namespace Zavel::Common::UIComponents
