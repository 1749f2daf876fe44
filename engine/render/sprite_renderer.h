#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/render/draw_mask.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its object's placement, through the main camera when that camera sees
// the object's layer, else through the first enabled camera that does.
// Its property block's colour "_AddColor" adds rgb × a to the sprite's texels and its float
// "_Alpha" multiplies the sprite's alpha.
class SpriteRenderer : public Component, public Renderable {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    int SortingLayerId() const { return sortingLayerId; }
    void SetSortingLayerId(int id);  // throws RenderError for an unknown layer
    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    SpriteMaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction = value; }

    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }

    // The world-space box (x, y) of the drawn sprite; empty at the object's position when
    // there is no sprite.
    Rect Bounds() const;

    RenderKey SortKey() const override;
    Camera* RenderCamera() const override;
    void Emit(DrawList& out) const override;

protected:
    void OnEnable() override { Register(*this); }
    void OnDisable() override { Unregister(*this); }

private:
    // The sprite's corners in the object's space: lower-left, lower-right, upper-right,
    // upper-left, with flips applied.
    void Corners(Vec3 (&corners)[4]) const;

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingLayerId = 0;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    MaterialPropertyBlock properties;
};

}  // namespace engine
