#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/draw_mask.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/ui/material.h"

namespace engine {

class Camera;

// What lines, trails, particles and meshes share with the sprite renderer: a sorting layer and
// order (and the nearest sorting group), the camera that sees the object's layer, a texture, a
// shared material whose "_Color" tints and "_AddColor" adds for every user, a property block
// ("_AddColor" adds, "_Alpha" fades) and the interaction with sprite masks.
class EffectRenderer : public Component, public Renderable {
public:
    int SortingLayerId() const { return sortingLayerId; }
    void SetSortingLayerId(int id);  // throws RenderError for an unknown layer
    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { texture = std::move(value); }
    const MaterialPtr& SharedMaterial() const { return material; }
    void SetSharedMaterial(MaterialPtr value) { material = std::move(value); }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction = value; }

    RenderKey SortKey() const override;
    Camera* RenderCamera() const override;

protected:
    void OnEnable() override { Register(*this); }
    void OnDisable() override { Unregister(*this); }

    // The material and property block's tint, which multiplies every vertex colour.
    Color Tint() const;
    // A new command with the texture, add colour and mask; the caller adds the vertices.
    DrawCommand& BeginCommand(DrawList& out, const Camera& camera) const;

private:
    int sortingLayerId = 0;
    int sortingOrder = 0;
    TexturePtr texture;
    MaterialPtr material;
    MaterialPropertyBlock properties;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
